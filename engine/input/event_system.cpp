/*
 * Turns each frame's mouse and touch input into calls on scene objects. Dispatch first sends press
 * and release messages to the collider under the mouse, then feeds touches to one Pointer per
 * finger, which lives from the touch's beginning to its end. Both share a single state with the
 * enabled flag, the selection and the collider mask.
 */
#include "engine/input/event_system.h"

#include "engine/core/immortal.h"
#include "engine/input/pointer.h"
#include "engine/input/routing.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_manager.h"

namespace nursery {
namespace {

/// Of the screen's shorter side. A toddler's tap slides by a few millimetres.
constexpr float kDragThresholdShare = 0.03f;

struct EventState {
    std::vector<Pointer> pointers;
    // Goes up with each press and is never reset here, so a finger that comes down again gets a
    // new number.
    int pressCount = 0;
    bool isEnabled = true;
    Ref<SceneObject> selected;
    Ref<SceneObject> underMouse;
    LayerMask colliderMask;
    Ref<Scene> maskedScene;
};

EventState& State() {
    return Immortal<EventState>();
}

bool IsBeingDragged(const SceneObject* object) {
    return std::any_of(State().pointers.begin(), State().pointers.end(), [object](const Pointer& pointer) {
        return pointer.event().isDragging && pointer.DragReceiver() == object;
    });
}

void Follow(const Touch& touch) {
    auto& pointers = State().pointers;
    if (touch.phase == TouchPhase::Began) return pointers.emplace_back(touch, ++State().pressCount).Press();

    const auto pointer =
        std::find_if(pointers.begin(), pointers.end(), [&](auto& p) { return p.event().finger == touch.finger; });
    if (pointer == pointers.end()) return;  // It came down while events were off.
    pointer->Move(touch);
    if (touch.phase == TouchPhase::Moved) {
        // An object already dragged by one finger is not offered to a second; a pointer whose own
        // drag is running skips this too.
        if (!IsBeingDragged(pointer->DragReceiver())) pointer->ConsiderDrag();
        pointer->Drag();
    } else if (touch.phase == TouchPhase::Ended) {
        pointer->Lift(!touch.isCancelled);
        pointers.erase(pointer);
    }
}

void SendPointerEvents() {
    auto& state = State();
    for (const Touch& touch : Input::Touches()) {
        // Asked for each touch, because a handler run by Follow may turn events off; the remaining
        // touches are then skipped and the pointers dropped below.
        if (state.isEnabled) Follow(touch);
    }
    if (state.isEnabled) return;
    for (Pointer& pointer : state.pointers) pointer.Lift(false);
    state.pointers.clear();
}

void SendPressMessages() {
    auto& pressed = State().underMouse;
    if (Input::WasMousePressed()) {
        pressed = routing::ColliderAt(Input::MousePosition());
        routing::ForEachHandler<IPressHandler>(pressed.get(), [](auto& handler) { handler.OnPress(); });
    } else if (Input::WasMouseReleased()) {
        // The release goes to the object that was pressed, wherever the mouse is by now.
        routing::ForEachHandler<IPressHandler>(pressed.get(), [](auto& handler) { handler.OnRelease(); });
    }
}

}  // namespace

void PointerEvent::CancelDrag() const {
    for (Pointer& pointer : State().pointers) {
        // Matched by number, so an event kept after its press has ended cancels nothing.
        if (pointer.event().pressNumber == pressNumber) pointer.CancelDrag();
    }
}

void EventSystem::SetEnabled(bool isEnabled) {
    // Only the flag changes, so a handler may call this while the pointers are in use;
    // SendPointerEvents lifts them later.
    State().isEnabled = isEnabled;
}

bool EventSystem::IsEnabled() {
    return State().isEnabled;
}

void EventSystem::SetColliderMask(LayerMask mask) {
    State().colliderMask = mask;
    State().maskedScene = SceneManager::Active();
}

LayerMask EventSystem::ColliderMask() {
    // A mask counts only while the scene it was set in is active; in another scene the default
    // mask applies.
    const LayerMask chosen = State().maskedScene.get() == &SceneManager::Active() ? State().colliderMask : LayerMask();
    return {chosen.bits & LayerMask::AllBut({kZoneLayer}).bits};
}

float EventSystem::DragThreshold() {
    // On a 1280 by 800 screen this is 0.03 * 800 = 24.
    return kDragThresholdShare * std::min(Screen::Width(), Screen::Height());
}

std::vector<Ref<SceneObject>> EventSystem::UiAt(Vec2 screenPoint) {
    const UiAreas ui = UiAreas::Current();
    std::vector<Ref<SceneObject>> hits;
    for (const auto& area : ui.All()) {
        // Each hit goes to the front, so the area listed last comes first in the result.
        if (ui.Contains(area, screenPoint)) hits.emplace(hits.begin(), area.object);
    }
    return hits;
}

bool EventSystem::IsAboutToClick(const SceneObject& object) {
    const auto& pointers = State().pointers;
    return std::any_of(pointers.begin(), pointers.end(), [&](auto& pointer) { return pointer.IsAboutToClick(object); });
}

Ref<SceneObject> EventSystem::Selected() {
    return State().selected;
}

void EventSystem::Select(Ref<SceneObject> object) {
    State().selected = object;
}

void EventSystem::Dispatch() {
    // Goes first, so an OnPress that turns events off also cancels the open pointers within this
    // same call.
    SendPressMessages();
    SendPointerEvents();
}

}  // namespace nursery
