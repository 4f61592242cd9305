#pragma once

#include "engine/core/color.h"
#include "engine/input/handlers.h"
#include "engine/ui/rect_transform.h"

namespace nursery {

/// The base of the controls. A control is touched through its own image or any below it; one without an image of its
/// own is touched anywhere in its rectangle.
class Selectable : public UiComponent, public virtual ITouchTarget {
public:
    /// While false the control still stops touches but does not answer them. This is not `SetEnabled`.
    bool interactable = true;
    /// Multiplies the colours on and below it while it is not interactable.
    Color disabledTint;

    /// Also asks the canvas groups above it.
    bool IsInteractable() const;
    bool IsTakingTouches() const override { return IsInteractable(); }

    /// For the canvas: how much larger than its transform says the control is drawn.
    virtual Vec2 DrawnScale() const { return Vec2(1); }
};

}  // namespace nursery
