/*
 * Raises OnSomewereTouch when a new touch is seen, with the two ends of a ray that starts at the
 * camera's depth. A listener can pass these ends to OnClick, which casts the ray through the
 * instance that woke last.
 */
#include "game/hub/touch/raycast_output.h"

#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace nursery::hub {

namespace {

constexpr float kRayLength = 100;

}  // namespace

void RaycastOutput::Wake() {
    s_instance = this;
    SetInteractive(true);
}

void RaycastOutput::Update() {
    if (!isInteractive) return;
    const bool isTouching = Input::TouchCount() > 0;
    if (isTouching && !_previousWasTouching) {
        const Touch& touch = Input::Touches().front();
        // Returning here leaves _previousWasTouching false, so the touch still counts as new in
        // the next frame.
        if (touch.phase == TouchPhase::Moved) return;
        const Vec3 from(Input::MouseWorldPosition(), Camera::Main()->transform().Position().z);
        OnSomewereTouch.Raise(from, Vec3(Camera::Main()->ScreenToWorld(touch.position), kRayLength));
    }
    _previousWasTouching = isTouching;
}

const SceneObject* RaycastOutput::Cast(Vec3 from, Vec3 to) const {
    // The mask is inverted: a set bit excludes its layer, and zero excludes none.
    const Collider2D* hit = Physics2D::Raycast(from, to - from, kRayLength, {~ignoreLayerMask.bits});
    return hit && !HitUI() ? &hit->object() : nullptr;
}

bool RaycastOutput::HitUI() const {
    return std::ranges::any_of(_ignoreCanvas, [](const auto& canvas) { return canvas->IsHit(Input::MousePosition()); });
}

bool PointerUIChecker::IsPointerOverUIObject() {
    return EventSystem::UiAt(Input::MousePosition()).size() > 1;
}

}  // namespace nursery::hub
