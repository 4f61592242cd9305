/*
 * Follows one finger and turns its changes into calls on the objects chosen when it came down.
 * `Press` fixes who gets the up, the click and the drag; `Move` then only updates the event, the
 * hovering and whether a click is still in reach. Once a drag begins the click is given up, and
 * `Lift` closes what is still open.
 */
#include "engine/input/pointer.h"

#include "engine/input/event_system.h"
#include "engine/input/routing.h"

namespace nursery {
namespace {

template <class Handler>
void Send(const Ref<SceneObject>& receiver, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    // Handlers are looked up at the moment of sending, so one that was disabled since the press is
    // not called. A null receiver gets nothing.
    routing::ForEachHandler<Handler>(receiver.get(), [&](Handler& handler) { (handler.*method)(event); });
}

bool HasSlid(const PointerEvent& event) {
    return glm::distance(event.position, event.pressPosition) > EventSystem::DragThreshold();
}

}  // namespace

bool IDragHandler::IsDragDue(const PointerEvent& event) const {
    return HasSlid(event);
}

// Only finds what is under the finger; no handler runs before `Press`.
Pointer::Pointer(const Touch& touch, int pressNumber)
    : _event{.finger = touch.finger,
             .position = touch.position,
             .pressPosition = touch.position,
             .pressedOn = routing::TopAt(UiAreas::Current(), touch.position),
             .pressNumber = pressNumber} {}

void Pointer::Press() {
    SceneObject* hit = _event.pressedOn.get();
    _pressReceiver = routing::PressReceiver(hit);
    _clickReceiver = routing::Nearest<IPointerClickHandler>(hit);
    _dragReceiver = routing::Nearest<IDragHandler>(hit);
    // Comes before the down is sent, so that a handler can select its own object in
    // `OnPointerDown` and keep the selection.
    if (EventSystem::Selected() != _pressReceiver) EventSystem::Select(nullptr);
    HoverOver(hit);
    Send(_pressReceiver, &IPointerDownHandler::OnPointerDown, _event);
}

void Pointer::Move(const Touch& touch) {
    _event.position = touch.position;
    _event.delta = touch.delta;
    if (touch.phase == TouchPhase::Stationary) return;
    SceneObject* hit = routing::TopAt(UiAreas::Current(), touch.position);
    // A button that slides or pulses away from under a still finger was meant all the same.
    _isClickInReach = !HasSlid(_event) || routing::Nearest<IPointerClickHandler>(hit) == _clickReceiver.get();
    HoverOver(hit);
}

void Pointer::ConsiderDrag() {
    bool isDue = false;
    // One handler that finds the drag due begins it for the whole object. There is no check for a
    // drag under way: another call would send a second begin.
    routing::ForEachHandler<IDragHandler>(DragReceiver(), [&](auto& handler) { isDue |= handler.IsDragDue(_event); });
    if (!isDue) return;
    _event.isDragging = true;
    // With no receiver left, `Lift` has nothing to click and `IsAboutToClick` answers false.
    _clickReceiver = nullptr;
    Send(_dragReceiver, &IDragHandler::OnBeginDrag, _event);
}

void Pointer::Drag() const {
    if (_event.isDragging) Send(_dragReceiver, &IDragHandler::OnDrag, _event);
}

void Pointer::Lift(bool mayClick) {
    Send(_pressReceiver, &IPointerUpHandler::OnPointerUp, _event);
    if (mayClick && _isClickInReach) Send(_clickReceiver, &IPointerClickHandler::OnPointerClick, _event);
    // Read after the up and the click, so a drag cancelled by then gets no end.
    if (_event.isDragging) Send(_dragReceiver, &IDragHandler::OnEndDrag, _event);
    HoverOver(nullptr);
}

void Pointer::CancelDrag() {
    // Without a receiver `ConsiderDrag` finds nothing due, so no drag can begin again during this
    // press.
    _dragReceiver = nullptr;
    _event.isDragging = false;
}

void Pointer::HoverOver(SceneObject* hit) {
    std::vector<Ref<SceneObject>> hovered;
    for (SceneObject* object = hit; object; object = object->parent()) {
        if (routing::Handles<IPointerHoverHandler>(object)) hovered.emplace_back(object);
    }
    // The new list is stored before handlers run, and the loops use local copies. Objects in both
    // lists, such as a parent shared by two buttons, get neither an exit nor an enter; exits are
    // sent before enters.
    const auto before = std::exchange(_hovered, hovered);
    for (const auto& object : before) {
        if (!std::count(hovered.begin(), hovered.end(), object)) {
            Send(object, &IPointerHoverHandler::OnPointerExit, _event);
        }
    }
    for (const auto& object : hovered) {
        if (!std::count(before.begin(), before.end(), object)) {
            Send(object, &IPointerHoverHandler::OnPointerEnter, _event);
        }
    }
}

}  // namespace nursery
