#pragma once

#include <optional>

#include "engine/input/pointer_event.h"

/// What a component implements to be touched. Only enabled components on active objects are called.
namespace nursery {

/// The base of everything that takes presses or drags, and so is listed by `TouchTargets`.
class ITouchTarget {
public:
    virtual ~ITouchTarget() = default;

    /// Answer false while a touch would do nothing. It only keeps the component off the list: events still come.
    virtual bool IsTakingTouches() const { return true; }
};

// Pointer events go to the topmost image or collider under a finger, and from there up to the nearest object that has
// a handler of the kind.

class IPointerDownHandler : public virtual ITouchTarget {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// The object that took the press gets the up, wherever the finger is by then.
class IPointerUpHandler : public virtual ITouchTarget {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// After the up, unless the finger dragged something or wandered off the object.
class IPointerClickHandler : public virtual ITouchTarget {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// The object under the press keeps the drag until the finger lifts. The up comes before the end of the drag.
class IDragHandler : public virtual ITouchTarget {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In each frame in which the finger moved.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

    /// Whether the finger has gone far enough to begin. By default that is `EventSystem::DragThreshold`.
    virtual bool IsDragDue(const PointerEvent& event) const;
};

/// A finger came onto or left the object or anything below it. A lift is a leaving.
class IPointerHoverHandler {
public:
    virtual ~IPointerHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

/// Press and release messages: the mouse (the first touch) on the topmost collider. They go to the collider's own
/// object, and the interface does not block them. The release reaches the object that the press began on.
class IPressHandler : public virtual ITouchTarget {
public:
    virtual void OnPress() {}
    virtual void OnRelease() {}
};

/// For a component that reads `Input` by itself, to be listed as something to touch.
class IPollingTarget : public virtual ITouchTarget {
public:
    /// Where it listens, in the world. By default: its object's colliders, or with none the whole screen.
    virtual std::optional<Rect> TouchArea() const { return std::nullopt; }
};

}  // namespace nursery
