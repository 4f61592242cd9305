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
    static constexpr float kOffset = 0.5f;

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

    /// Where a thing hangs that this finger carries.
    static Vec3 PlaceUnder(const PointerEvent& event) { return {event.WorldPosition() + Vec2(-kOffset, kOffset), 0}; }

protected:
    virtual void BeginDrag();
    virtual void EndDrag();

private:
    bool _isDrag = false;
};

/// Marks a thing that the camera follows to the edges of the screen, as it does a baby.
class CameraFollowBehavior final : public Drag {};

}  // namespace nursery::hub
