/*
 * Converts between screen pixels and the world, which for objects on an overlay are the same
 * thing. Elsewhere the main camera's view is stretched over the screen, and without a camera
 * points pass unchanged.
 */
#include "engine/input/screen_space.h"

#include "engine/input/input.h"
#include "engine/input/pointer_event.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace nursery {
namespace {

Vec2 ThroughMainCamera(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->ScreenToWorld(screenPoint) : screenPoint;
}

}  // namespace

bool IsOnOverlay(const SceneObject& object) {
    const auto* renderer = object.Find<Renderer>();
    // Climbs the parents until one has an overlay renderer.
    return (renderer && renderer->IsOverlay()) || (object.parent() && IsOnOverlay(*object.parent()));
}

Affine WorldToScreen() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    const Vec2 scale = Screen::Size() / camera->View().Size();
    // For a screen 1000 wide and a view 10 wide that starts at x = -5, the scale is 100 and the
    // shift 500, so x = 2 lands on pixel 700.
    return {{scale.x, 0}, {0, scale.y}, -camera->View().min * scale};
}

Affine WorldToScreen(const SceneObject& object) {
    return IsOnOverlay(object) ? Affine() : WorldToScreen();
}

Vec2 Input::MouseWorldPosition() {
    return ThroughMainCamera(MousePosition());
}

Vec2 PointerEvent::WorldPosition() const {
    return ThroughMainCamera(position);
}

}  // namespace nursery
