#pragma once

#include "engine/core/event.h"
#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace nursery::hub {

/// Something whose answer to touches can be switched off.
class InteractiveObject : public Component {
public:
    virtual void SetInteractive(bool interactive) { _isInteractive = interactive; }
    bool IsInteractive() const { return _isInteractive; }

private:
    bool _isInteractive = true;
};

/// Follows the finger, up and to the left of it. One that is not interactive stays put, but still begins and ends.
class Drag : public InteractiveObject, public IDragHandler {
public:
    static constexpr float kDefaultOffsetOnDrag = 0.5f;

    // Set by the scene.
    /// How far the thing hangs up and to the left of the finger, in world units.
    float _offsetOnDrag = kDefaultOffsetOnDrag;

    Event<Drag&> OnDragBegin;
    Event<Drag&> OnDragging;
    Event<Drag&> OnDragEnd;

    bool IsDrag() const { return _isDrag; }

    /// Disables or enables it. A drag under way is ended, since a disabled component would never hear of the lift.
    void SetLocked(bool isLocked);

    void OnBeginDrag(const PointerEvent&) override { BeginDrag(); }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;
    bool IsTakingTouches() const override { return IsInteractive(); }

    /// Where a thing hangs that this finger carries, `offset` up and to the left of it.
    static Vec3 PlaceUnder(const PointerEvent& event, float offset) {
        return {event.WorldPosition() + Vec2(-offset, offset), 0};
    }

protected:
    virtual void BeginDrag();
    virtual void EndDrag();

private:
    bool _isDrag = false;
};

/// Marks a thing that the camera follows to the edges of the screen, as it does a baby.
class CameraFollowBehavior final : public Drag {};

}  // namespace nursery::hub
