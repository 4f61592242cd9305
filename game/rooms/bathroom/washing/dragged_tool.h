#pragma once

#include "engine/input/handlers.h"
#include "engine/physics/rigidbody.h"

namespace nursery::bathroom {

/// The handling of the sponge and the shower: the tool follows the one finger that took it and jumps back when let go.
class DraggedTool : public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    // Set by the scene.
    Ref<Rigidbody2D> rb2d;
    /// Times the fixed step, the share of the way to the finger that the tool goes in one step.
    float speed;

    bool IsHeld() const { return isDrag; }

    void OnPointerDown(const PointerEvent& event) final;
    void OnDrag(const PointerEvent& event) final;
    void OnPointerUp(const PointerEvent& event) final;
    bool IsDragDue(const PointerEvent&) const final { return true; }

protected:
    explicit DraggedTool(float followingSpeed) : speed(followingSpeed) {}

    virtual void OnTaken() = 0;
    virtual void OnLetGo() = 0;
    /// For each fixed step while `isDrag`.
    void FollowFinger();

    bool isDrag = false;
    /// Where it jumps back to.
    Vec2 StartPoz{0};

private:
    bool IsHeldBy(const PointerEvent& event) const { return isDrag && event.finger == _holder.finger; }

    PointerEvent _holder;
};

}  // namespace nursery::bathroom
