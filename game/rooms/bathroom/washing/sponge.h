#pragma once

#include "game/rooms/bathroom/washing/dragged_tool.h"

namespace nursery::bathroom {

/// Spreads every patch of foam that it is dragged over.
class Sponge final : public Component, public DraggedTool {
public:
    static constexpr float kSpeed = 30;

    Sponge() : DraggedTool(kSpeed) {}

private:
    void FixedUpdate() override;
    void OnDisable() override { isDrag = false; }
    void OnTaken() override;
    void OnLetGo() override;
};

}  // namespace nursery::bathroom
