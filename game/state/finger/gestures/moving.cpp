#include "game/state/finger/gestures/moving.h"

namespace nursery::Quv_Tutorials {
namespace {

/// A diagonal counts as sideways.
Directions DirectionOf(Vec2 way) {
    if (std::abs(way.y) > std::abs(way.x)) return way.y < 0 ? Directions::Down : Directions::Up;
    return way.x < 0 ? Directions::Left : Directions::Right;
}

}  // namespace

Drag::Drag(std::vector<Vec3> positions, float duration, PathType type)
    : _dragPositions(std::move(positions)), _duration(duration), _type(type) {}

Drag::Drag(Place start, Place end, float duration, PathType type)
    : Drag(std::vector{start.position, end.position}, duration, type) {}

void Drag::DefineAnimation() {
    _finger->SetAnimation(FingerAnimations::Tap_Down_Idle, FingerAnimations::None, true);
}

Tween Drag::CreateTweens() {
    _finger->transform().SetPosition(_dragPositions.at(0));
    const Tween slide = Tween::MoveAlong(_finger->transform(), _dragPositions, _duration, _type);
    return Hooked(slide).SpeedBased(_speedBased).Unscaled(_unscaledTime);
}

DragNDrop::DragNDrop(std::vector<Vec3> points, float duration, PathType type)
    : _wayPoints(std::move(points)), _duration(duration), _type(type) {}

DragNDrop::DragNDrop(Place start, Place end, float duration, PathType type)
    : DragNDrop(std::vector{start.position, end.position}, duration, type) {}

DragNDrop& DragNDrop::SetPathType(PathType type) {
    _type = type;
    return *this;
}

void DragNDrop::Pause() {
    timer().Pause();
    ITutorialPrimitive::Pause();
}

void DragNDrop::Complete() {
    const bool killCompletes = timer().IsActive() && _loops >= 0;
    Kill();
    if (!killCompletes) _onCompleteCallbacks.Raise();
}

void DragNDrop::DefineAnimation() {
    _finger->SetAnimation(FingerAnimations::Tap_Down, FingerAnimations::Tap_Down_Idle);
}

Tween DragNDrop::CreateTweens() {
    _finger->transform().SetPosition(_wayPoints.at(0));
    const auto backToStart = [this] { _finger->transform().SetPosition(_wayPoints.front()); };
    return Tween::Sequence()
        .AppendCallback(Bind(_finger, backToStart))
        .Append(Hooked(Tween::Timer(FingerUtils::TAP_DOWN_ANIM_LENGTH)))
        .Append(Slide())
        .Append(Hooked(Tween::Timer(FingerUtils::TAP_UP_ANIM_LENGTH)).OnStart(nullptr))
        .OnPause(Bind(_finger, [this] { _onPauseCallbacks.Raise(); }));
}

Tween DragNDrop::Slide() {
    // A sequence must know how long its parts are, so a speed is turned into seconds here.
    const float seconds = _speedBased && _duration > 0 ? Path(_wayPoints, _type).Length() / _duration : _duration;
    const auto letGo = [this] { _finger->SetAnimation(FingerAnimations::Tap_Up, FingerAnimations::Idle); };
    return Hooked(Tween::MoveAlong(_finger->transform(), _wayPoints, seconds, _type)).OnComplete(Bind(_finger, letGo));
}

Swipe::Swipe(Place swipePosition, Directions swipeDirection, float angle)
    : _position(swipePosition.position), _direction(swipeDirection), _swipeType(SwipeType::Position), _angle(angle) {
    _isParentAvaliable = true;
}

Swipe::Swipe(Place start, Place end)
    : _position(start.position),
      _endPosition(end.position),
      _direction(DirectionOf(end.position - start.position)),
      _swipeType(SwipeType::Interval) {}

void Swipe::Kill() {
    if (_finger) _finger->SetEulerAngle(0);
    Drop();
}

void Swipe::Pause() {
    timer().Pause();
    ITutorialPrimitive::Pause();
}

void Swipe::DefineAnimation() {
    const bool isCarried = _swipeType == SwipeType::Interval;
    _finger->SetAnimation("Swipe_" + NameOf(_direction) + (isCarried ? "_Stationary" : ""), {}, true);
}

Tween Swipe::CreateTweens() {
    _finger->transform().SetPosition(_position);
    _finger->SetEulerAngle(_angle);
    const float seconds = FingerUtils::SWIPE_ANIM_LEENGTH;
    const Tween tween = _swipeType == SwipeType::Interval
                            ? Tween::Move(_finger->transform(), _endPosition, seconds).Unscaled(_unscaledTime)
                            : Tween::Timer(seconds);
    return Hooked(tween).SpeedBased(_speedBased);
}

}  // namespace nursery::Quv_Tutorials
