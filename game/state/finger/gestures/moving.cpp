/*
 * Carries the finger along a path or between two points while a pressing or swiping clip plays.
 * `Drag` and the carried `Swipe` each run a single tween, `DragNDrop` chains a press, a slide and
 * a release into a sequence, and a swipe in place only runs a timer. `Play` in the base calls
 * `DefineAnimation` first and `CreateTweens` second, so the clip is set before the finger is
 * placed.
 */
#include "game/state/finger/gestures/moving.h"

namespace nursery::Quv_Tutorials {
namespace {

/// A diagonal counts as sideways.
Directions DirectionOf(Vec2 way) {
    // A way of (1, -2) gives Down, since 2 is more than 1. Two equal places give (0, 0), which
    // falls through to Right.
    if (std::abs(way.y) > std::abs(way.x)) return way.y < 0 ? Directions::Down : Directions::Up;
    return way.x < 0 ? Directions::Left : Directions::Right;
}

}  // namespace

Drag::Drag(std::vector<Vec3> positions, float duration, PathType pathType)
    : dragPositions(std::move(positions)), _duration(duration), type(pathType) {}

Drag::Drag(Place start, Place end, float duration, PathType pathType)
    : Drag(std::vector{start.position, end.position}, duration, pathType) {}

void Drag::DefineAnimation() {
    _finger->SetAnimation(FingerAnimations::Tap_Down_Idle, FingerAnimations::None, true);
}

Tween Drag::CreateTweens() {
    // `at` throws on an empty list, so a drag needs at least one position.
    _finger->transform().SetPosition(dragPositions.at(0));
    const Tween slide = Tween::MoveAlong(_finger->transform(), dragPositions, _duration, type);
    return Hooked(slide).SpeedBased(_speedBased).Unscaled(_unscaledTime);
}

DragNDrop::DragNDrop(std::vector<Vec3> points, float duration, PathType pathType)
    : wayPoints(std::move(points)), _duration(duration), type(pathType) {}

DragNDrop::DragNDrop(Place start, Place end, float duration, PathType pathType)
    : DragNDrop(std::vector{start.position, end.position}, duration, pathType) {}

DragNDrop& DragNDrop::SetPathType(PathType pathType) {
    type = pathType;
    return *this;
}

void DragNDrop::Pause() {
    // The base freezes the clip only. Pausing the timer holds the slide too, and it is what
    // reaches the sequence's `OnPause` hook and so the pause callbacks.
    timer().Pause();
    ITutorialPrimitive::Pause();
}

void DragNDrop::Complete() {
    // Read before `Kill`, which ends the timer. Killing an active timer with finite loops
    // completes it, and `finish` in `Play` then raises the callbacks; an endless or inactive timer
    // does not get there, so they are raised here instead. Either way they run once.
    const bool killCompletes = timer().IsActive() && _loops >= 0;
    Kill();
    if (!killCompletes) _onCompleteCallbacks.Raise();
}

void DragNDrop::DefineAnimation() {
    _finger->SetAnimation(FingerAnimations::Tap_Down, FingerAnimations::Tap_Down_Idle);
}

Tween DragNDrop::CreateTweens() {
    _finger->transform().SetPosition(wayPoints.at(0));
    // The finger is placed at once, for the time before the sequence starts, and again by this
    // callback as a pass begins, because the slide leaves it at the far end.
    const auto backToStart = [this] { _finger->transform().SetPosition(wayPoints.front()); };
    const Tween tapDownTween = Hooked(Tween::Timer(FingerUtils::TAP_DOWN_ANIM_LENGTH));
    const Tween dragTween = Slide();
    // Clears the start hook that `Hooked` has set, so letting go does not raise the start
    // callbacks.
    const Tween tapUpTween = Hooked(Tween::Timer(FingerUtils::TAP_UP_ANIM_LENGTH)).OnStart(nullptr);
    return Tween::Sequence()
        .AppendCallback(Bind(_finger, backToStart))
        .Append(tapDownTween)
        .Append(dragTween)
        .Append(tapUpTween)
        .OnPause(Bind(_finger, [this] { _onPauseCallbacks.Raise(); }));
}

// With a speed, a way 6 units long at 2 units a second takes 3 seconds. A duration of 0 skips the
// division and is used as it is.
Tween DragNDrop::Slide() {
    // A sequence must know how long its parts are, so a speed is turned into seconds here.
    const float seconds = _speedBased && _duration > 0 ? Path(wayPoints, type).Length() / _duration : _duration;
    // Runs as the slide completes, so the release clip plays during the timer that follows it in
    // the sequence.
    const auto letGo = [this] { _finger->SetAnimation(FingerAnimations::Tap_Up, FingerAnimations::Idle); };
    return Hooked(Tween::MoveAlong(_finger->transform(), wayPoints, seconds, type)).OnComplete(Bind(_finger, letGo));
}

Swipe::Swipe(Place swipePosition, Directions swipeDirection, float angle)
    : _position(swipePosition.position),
      _direction(swipeDirection),
      _swipeType(SwipeType::Position),
      _swipeAnimation("Swipe_" + NameOf(swipeDirection)),
      _angle(angle) {
    _isParentAvaliable = true;
}

// The clip's name is built from `_direction`, which must therefore stay declared before
// `_swipeAnimation`. From (0, 0) to (5, 1) the name is "Swipe_Right_Stationary".
Swipe::Swipe(Place start, Place end)
    : _position(start.position),
      _endPosition(end.position),
      _direction(DirectionOf(end.position - start.position)),
      _swipeType(SwipeType::Interval),
      _swipeAnimation("Swipe_" + NameOf(_direction) + "_Stationary") {}

// `Complete` comes through here as well, while `Play` uses `Drop` and leaves the angle for
// `CreateTweens` to set.
void Swipe::Kill() {
    if (_finger) _finger->SetEulerAngle(0);
    Drop();
}

void Swipe::Pause() {
    timer().Pause();
    ITutorialPrimitive::Pause();
}

void Swipe::DefineAnimation() {
    _finger->SetAnimation(_swipeAnimation, {}, true);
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
