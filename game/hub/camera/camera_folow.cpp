/*
 * Follows whatever is carried: a drag's beginning stores it as the target and stops panning, and
 * its end releases both. Each frame the border part compares the target's place with the view and,
 * near an edge, moves camera and target together.
 */
#include "game/hub/camera/camera_folow.h"

#include "engine/core/clock.h"
#include "engine/render/camera.h"

namespace nursery::hub {

namespace {

constexpr float kScrollSpeed = 10;

/// This near an edge of the screen, a carried thing scrolls the house.
constexpr float kEdgeReach = 1.5f;

/// With the edge this near the house's end, the thing is put back in by `kPushBack` instead.
constexpr float kEndReach = 1;
constexpr float kPushBack = 3;

// The step depends on the frame's time, 0.2 units for a frame of 0.02 seconds, and stops at the
// goal without passing it.
float Scrolled(float x, float towards) {
    return MoveTowards(x, towards, kScrollSpeed * Time::Delta());
}

}  // namespace

void CameraFolow::OnEnable() {
    for (const auto& drag : Carried(_charactersDrag, _behaviorDrag)) {
        drag->OnDragBegin += Bind(this, &CameraFolow::SetTarget);
        drag->OnDragEnd += Bind(this, &CameraFolow::ResetTarget);
    }
}

void CameraFolow::OnDisable() {
    for (const auto& drag : Carried(_charactersDrag, _behaviorDrag)) {
        // A drag may have been destroyed before this component.
        if (!drag) continue;
        drag->OnDragBegin -= Bind(this, &CameraFolow::SetTarget);
        drag->OnDragEnd -= Bind(this, &CameraFolow::ResetTarget);
    }
}

void CameraFolow::SetTarget(Drag& drag) {
    _cameraMove->CanMove = false;
    TargetDrag = drag;
}

void CameraFolow::ResetTarget() {
    TargetDrag = nullptr;
    _cameraMove->CanMove = true;
}

void CameraFolow::MoveCamera(bool isRight) {
    const auto& limit = isRight ? _rightBorder : _leftBorder;
    transform().SetPosition(Vec2(Scrolled(transform().Position().x, limit->Position().x), 0));
}

void CameraBorder::Update() {
    const auto& carried = _cameraFolow->TargetDrag;
    if (!carried || !carried->IsDrag()) return;
    const float x = carried->transform().Position().x;
    const Rect view = Camera::Main()->View();
    // With a view from -5 to 5, a thing at 4 is 1 from the right edge, under 1.5, and scrolls
    // right.
    if (x - view.min.x < kEdgeReach) {
        Scroll(false, view.min.x);
    } else if (view.max.x - x < kEdgeReach) {
        Scroll(true, view.max.x);
    }
}

void CameraBorder::Scroll(bool isRight, float screenEdge) {
    const float end = (isRight ? _rightBorder : _leftBorder)->Position().x;
    // With the end at 20 and the edge at 12, both move by the same step, so the thing keeps its
    // place on the screen. The camera and the thing have separate limits.
    if (std::abs(screenEdge - end) > kEndReach) {
        _cameraFolow->MoveCamera(isRight);
        MoveCharacter(Scrolled(_cameraFolow->TargetDrag->transform().Position().x, end));
    } else {
        // With the end at 20 and the edge at 19.5 the thing goes to 16.5. That is 3 from the edge,
        // beyond the reach of 1.5, so the next frame does not scroll.
        MoveCharacter(screenEdge + (isRight ? -kPushBack : kPushBack));
    }
}

void CameraBorder::MoveCharacter(float x) {
    Transform& carried = _cameraFolow->TargetDrag->transform();
    carried.SetPosition(Vec3(x, carried.Position().y, 0));
}

}  // namespace nursery::hub
