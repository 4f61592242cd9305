/*
 * Decides which object a screen point belongs to. Interface elements hide colliders, colliders on
 * an overlay beat those in the world, and among the rest draw order decides. `PressReceiver` then
 * climbs from the object that was hit to the one that takes the press.
 */
#include "engine/input/routing.h"

#include <tuple>

#include "engine/input/event_system.h"
#include "engine/input/screen_space.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"

namespace nursery::routing {
namespace {

/// Greater is nearer the finger.
auto Height(const SceneObject& object) {
    // A collider is often on a bare group, and its pictures are below it.
    const auto* picture = object.FindInChildren<Renderer>();
    const int order = SortingOrderOf(picture ? picture->object() : object);
    // Compared from left to right. With equal order, z = -1 gives 1 and beats z = 0; tree order
    // settles what is still equal.
    return std::tuple(order, -object.transform().Position().z, object.TreeOrder());
}

SceneObject* TopColliderAt(Vec2 worldPoint, bool isOnOverlay) {
    SceneObject* top = nullptr;
    for (const auto& collider : Physics2D::OverlapPointAll(worldPoint, EventSystem::ColliderMask())) {
        SceneObject& object = collider->object();
        // The query may return colliders of both spaces, but the point is meant for one of them
        // only.
        if (IsOnOverlay(object) == isOnOverlay && (!top || Height(object) > Height(*top))) top = &object;
    }
    return top;
}

}  // namespace

SceneObject* ColliderAt(Vec2 screenPoint) {
    if (SceneObject* onOverlay = TopColliderAt(screenPoint, true)) return onOverlay;
    const Ref<Camera> camera = Camera::Main();
    return camera ? TopColliderAt(camera->ScreenToWorld(screenPoint), false) : nullptr;
}

SceneObject* TopAt(const UiAreas& ui, Vec2 screenPoint) {
    const UiAreas::Area* area = ui.TopAt(screenPoint);
    return area ? area->object : ColliderAt(screenPoint);
}

SceneObject* PressReceiver(SceneObject* hit) {
    // A down handler further up wins over a nearer click handler. The nearer one can still get its
    // click, as `Pointer` looks that up separately.
    if (SceneObject* receiver = Nearest<IPointerDownHandler>(hit)) return receiver;
    if (SceneObject* receiver = Nearest<IPointerClickHandler>(hit)) return receiver;
    return Nearest<IPointerUpHandler>(hit);
}

}  // namespace nursery::routing
