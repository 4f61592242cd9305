#pragma once

#include "engine/input/handlers.h"
#include "engine/input/ui_areas.h"
#include "engine/scene/component.h"

/// The rules for who gets a touch, shared by the real dispatch and by the list of targets.
namespace nursery::routing {

/// The object of the topmost collider at a point of the screen: by draw order, then by z. Null for none.
SceneObject* ColliderAt(Vec2 screenPoint);
/// The topmost interface element there, or else the topmost collider's object.
SceneObject* TopAt(const UiAreas& ui, Vec2 screenPoint);

/// Visits the object's enabled handlers of one kind, in order. An exception in one does not keep it from the next.
template <class Handler, class Visitor>
void ForEachHandler(const SceneObject* object, Visitor visit) {
    if (!object) return;
    object->ForEach<Component>([&visit](Component& component) {
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.IsActiveAndEnabled()) component.Guarded("a touch", [&] { visit(*handler); });
    });
}

template <class Handler>
bool Handles(const SceneObject* object) {
    bool found = false;
    ForEachHandler<Handler>(object, [&found](Handler&) { found = true; });
    return found;
}

/// The object itself or its nearest parent with an enabled handler of that kind; null for none.
template <class Handler>
SceneObject* Nearest(SceneObject* object) {
    while (object && !Handles<Handler>(object)) object = object->parent();
    return object;
}

/// The object that gets the down and the up of a press on `hit`.
SceneObject* PressReceiver(SceneObject* hit);

}  // namespace nursery::routing
