/*
 * Compares each late update's overlap with the last one, and raises the event only when it turns
 * from true to false.
 */
#include "engine/render/view_watcher.h"

#include <utility>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace nursery {

void ViewWatcher::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const auto* renderer = object().FindInChildren<Renderer>();
    // With no renderer, the object's position stands in as an empty rectangle.
    const Rect bounds = renderer ? renderer->Bounds() : Rect::Around(transform().Position(), Vec2(0));
    const bool wasInView = std::exchange(_isInView, bounds.Overlaps(camera->View()));
    if (wasInView && !_isInView) OnLeftView.Raise();
}

}  // namespace nursery
