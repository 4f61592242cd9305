/*
 * Fills in the gestures that play a clip about one spot while a timer runs. The constructors hand
 * `InPlace` a clip name, a length and a clock; its `DefineAnimation` then loops the clip and its
 * `CreateTweens` places the finger and makes the timer. Clip lengths are read from `FingerUtils`
 * at construction, so `FingerUtils::Init` has to run before these gestures are built, or their
 * timers last 0 seconds.
 */
#include "game/state/finger/gestures/in_place.h"

#include "engine/core/log.h"

namespace nursery::Quv_Tutorials {
namespace {

std::string NameOf(RotationType rotation) {
    return rotation == RotationType::ClockWise ? "ClockWise" : "CounterClockWise";
}

}  // namespace

// The enumerator's value is the index, so the names must stay in the order of `Directions`: `Left`
// is 2 and gives "Left".
std::string NameOf(Directions direction) {
    constexpr const char* kNames[] = {"Up", "Down", "Left", "Right"};
    return kNames[static_cast<int>(direction)];
}

Tap::Tap(Place tapPosition, bool scaleWhileTap)
    : InPlace(tapPosition, scaleWhileTap ? "Tap_Scaling" : "Tap", FingerUtils::TAP_ANIM_LENGTH, Clock::AlwaysScaled) {}

DoubleTap::DoubleTap(Place tapPosition)
    : InPlace(tapPosition, "Double_Tap", FingerUtils::DOUBLE_TAP_ANIM_LENGTH, Clock::AlwaysScaled) {}

// The clip name stays empty because `DefineAnimation` is overridden and does not read it. A
// duration of -1 becomes 1000 seconds, while 0 is kept as 0.
TapNHold::TapNHold(Place tapPosition, float duration)
    : InPlace(tapPosition, {}, duration < 0 ? FingerUtils::kInfinity : duration, Clock::AsSet) {}

Tween TapNHold::CreateTweens() {
    Log::Info("Finger holds for {} s", Duration());
    return InPlace::CreateTweens();
}

void TapNHold::DefineAnimation() {
    _finger->SetAnimation(FingerAnimations::Tap_Down, FingerAnimations::Tap_Down_Idle, true);
}

Shake::Shake(Place shakePosition)
    : InPlace(shakePosition, "Shake", FingerUtils::SHAKE_ANIM_LENGTH, Clock::AlwaysScaled) {}

Wipe::Wipe(Place cleanPosition) : InPlace(cleanPosition, "Wipe", FingerUtils::WIPE_ANIM_LENGTH, Clock::AsSet) {}

Circle::Circle(Place position, RotationType direction)
    : InPlace(position, "Circle_" + NameOf(direction), FingerUtils::CIRCLE_ANIM_LENGTH, Clock::AlwaysScaled) {
    // Undoes the true that `InPlace` has just set, so `SetParent` stores no parent and the circle
    // stays about its position.
    _isParentAvaliable = false;
}

Point::Point(Place pointPosition, Directions pointDirection, float angle)
    : InPlace(pointPosition, "Point_" + NameOf(pointDirection), FingerUtils::POINT_ANIM_LENGTH, Clock::AlwaysScaled),
      _angle(angle) {}

Tween Point::CreateTweens() {
    _finger->SetEulerAngle(_angle);
    return InPlace::CreateTweens();
}

Twist::Twist(Place twistPosition, RotationType rotationType)
    : InPlace(twistPosition, "Twist_" + NameOf(rotationType), FingerUtils::TWIST_ANIM_LENGTH, Clock::AsSet) {}

// Hides the base's setter instead of overriding it. Before `SetFinger` only the second step takes
// effect.
Twist& Twist::SetParent(Transform& parent) {
    if (_finger) _finger->SetParent(parent);
    return InPlace::SetParent(parent);
}

Zoom::Zoom(Place tapPosition, ZoomType zoomType)
    : InPlace(tapPosition, zoomType == ZoomType::In ? "Zoom_In" : "Zoom_Out", FingerUtils::ZOOM_ANIM_LENGTH,
              Clock::AsSet) {}

Zoom& Zoom::SetParent(Transform& parent) {
    if (_finger) _finger->SetParent(parent);
    return *this;
}

void Zoom::LoopEnded() {
    Log::Info("Step Complete");
}

}  // namespace nursery::Quv_Tutorials
