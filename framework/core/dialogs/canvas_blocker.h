#pragma once

#include "engine/core/event.h"
#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace nursery {

/// Reports when a layer that blocks the screen comes, goes or is clicked.
class CanvasBlocker final : public Component, public IPointerClickHandler {
public:
    static inline Event<bool> OnCanvasLocked;
    static inline Event<> OnClick;

    void OnPointerClick(const PointerEvent&) override { OnClick.Raise(); }

private:
    void OnEnable() override { OnCanvasLocked.Raise(true); }
    void OnDisable() override { OnCanvasLocked.Raise(false); }
};

}  // namespace nursery
