/*
 * Pans by holding on to the point of the house that was pressed, and closes on it a little each
 * frame. Glides and pans exclude each other, and both keep within the same limits.
 */
#include "game/hub/camera/camera_move.h"

#include "engine/core/clock.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace nursery::hub {

namespace {

constexpr float kGlideSeconds = 0.25f;

/// How much of the house's end stays out of view.
constexpr float kEndMargin = 0.2f;

}  // namespace

void CameraMove::MoveTo(Vec2 position) {
    _moveTween.Kill();
    _moveTween = Tween::MoveX(transform(), WithinLimits(position.x), kGlideSeconds).Linear();
}

void CameraMove::LateUpdate() {
    // Forgets the held point, so after a glide or a block panning needs a new press.
    if (!CanMove || _moveTween.IsActive() || !Input::IsMouseHeld()) {
        _startPos.reset();
    } else if (Input::WasMousePressed()) {
        // A press on the interface sets no point, and the rest of that drag is ignored.
        if (!EventSystem::IsOverUi(Input::MousePosition())) SetStartPos(Input::MouseWorldPosition());
    } else if (_startPos) {
        const Vec3 place = transform().Position();
        // Pressed at 3, with the finger now over 5 and the camera at 10, the target is 8; there
        // the finger is over 3 again.
        _targetPosition = WithinLimits(place.x - (Input::MouseWorldPosition().x - _startPos->x));
        transform().SetPosition(Vec2(Lerp(place.x, _targetPosition, _speed * Time::Delta()), place.y));
    }
}

float CameraMove::WithinLimits(float x) const {
    // If the limits cross, the left one wins.
    return std::max(_leftBorder->Position().x, std::min(x, _rightBorder->Position().x));
}

void CameraBorderMove::Start() {
    // With a half width of 5, a left end at -20 moves to -14.8.
    const float inset = Camera::Main()->HalfSize().x + kEndMargin;
    transform().Translate(Vec2(_isLeft ? inset : -inset, 0));
}

}  // namespace nursery::hub
