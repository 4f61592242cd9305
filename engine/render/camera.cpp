/*
 * Works out which part of the world is shown and converts points between world, viewport and
 * screen, the screen ones by way of the viewport. Everything rests on the transform's position and
 * on HalfSize, which follows the screen's aspect.
 */
#include "engine/render/camera.h"

#include <stdexcept>

#include "engine/platform/screen.h"

namespace nursery {

Ref<Camera> Camera::Main() {
    Camera* newest = nullptr;
    ForEachListed([&](Camera& camera) {
        // Each match replaces the one before, so the last in the list wins.
        if (camera.IsEnabled() && camera.object().IsActiveInHierarchy()) newest = &camera;
    });
    return newest;
}

float Camera::OrthographicSize() const {
    // At 4:3 the width decides: 17.78 / 1.333 is 13.33, and half of that is 6.67.
    return _halfHeight.value_or(std::max(kFrame.y, kFrame.x / Aspect()) / 2);
}

void Camera::SetOrthographicSize(float halfHeight) {
    // Put as a negation so that NaN is refused too.
    if (!(halfHeight > 0)) throw std::invalid_argument("A camera's size must be above 0");
    _halfHeight = halfHeight;
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

Rect Camera::View() const {
    return Rect::Around(transform().Position(), 2.0f * HalfSize());
}

Vec2 Camera::ViewportToWorld(Vec2 point) const {
    return Vec2(transform().Position()) + (2.0f * point - 1.0f) * HalfSize();
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
    return ((point - Vec2(transform().Position())) / HalfSize() + 1.0f) / 2.0f;
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    return ViewportToWorld(point / Screen::Size());
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return WorldToViewport(point) * Screen::Size();
}

}  // namespace nursery
