#pragma once

#include "engine/input/handlers.h"

namespace nursery::gameroom {

/// A prop that drops when it is first tapped, falling through everything until it reaches the floor, where it lands.
class FallElement final : public Component, public IPointerClickHandler {
public:
    /// Set by the scene, or by the first tap.
    bool IsFall = false;

    bool IsTakingTouches() const override { return IsClick; }
    void OnPointerClick(const PointerEvent&) override;

private:
    void Update() override;

    bool IsClick = true;
};

/// Makes `prop` drop when it is first tapped, and land on `ground`. Each has a collider, and they meet only each other.
FallElement& AddFallElement(SceneObject& prop, SceneObject& ground);

}  // namespace nursery::gameroom
