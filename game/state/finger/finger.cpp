/*
 * Turns gesture names into clips of the hand's rig and passes a hand's animation and movement on
 * to its skeleton and to tweens. A hand starts out free, is marked as taken by the pool, and comes
 * back through `Release`.
 */
#include "game/state/finger/finger.h"

#include <array>

#include "game/state/finger/finger_utils.h"
#include "game/state/hints/hands.h"

namespace nursery::Quv_Tutorials {
namespace {

// clang-format off
constexpr auto kClipNames = std::to_array<std::string_view>({
    "Tap_Down", "Tap", "Tap_Up", "Tap_Down_Idle", "Idle", "Zoom_In", "Zoom_Out", "Double_Tap", "Tap_Scaling",
    "Point_Up", "Point_Down", "Point_Left", "Point_Right", "Swipe_Up", "Swipe_Down", "Swipe_Left", "Swipe_Right",
    "Swipe_Up_Stationary", "Swipe_Down_Stationary", "Swipe_Left_Stationary", "Swipe_Right_Stationary",
    "Twist_ClockWise", "Twist_AntiClockWise", "Shake", "Clean", "Wipe", "Circle_ClockWise", "Circle_CounterClockWise", ""
});
// clang-format on
static_assert(kClipNames.size() == static_cast<std::size_t>(FingerAnimations::None) + 1);

}  // namespace

// The table must keep the order of the enum. The assertion above compares only the sizes, so two
// swapped names would still compile and play each other's clips.
std::string_view ClipName(FingerAnimations animation) {
    return kClipNames.at(static_cast<std::size_t>(animation));
}

// Hiding alone leaves a hand taken; the flag is what lets the pool lend it again.
void Finger::Release() {
    _avaliable = true;
    Hide();
}

void Finger::SetAnimation(FingerAnimations anim, FingerAnimations anim2, bool loop) {
    SetAnimation(ClipName(anim), ClipName(anim2), loop);
}

void Finger::SetAnimation(std::string_view anim, std::string_view anim2, bool loop) {
    FingerUtils::SetSkeloAnimation(skeleton, anim, anim2, /*delay=*/false, 0, 0, loop);
}

void Finger::MoveTo(Vec3 target, float moveTime, Ease moveEase, Action callback) {
    Tween::Move(transform(), target, moveTime).SetEase(moveEase).OnComplete(std::move(callback));
}

void MakeFinger(SceneObject& object) {
    auto& finger = object.Add<Finger>();
    // The skeleton has to be set before the sorting order, which is written through it.
    finger.skeleton = object.Add<Skeleton>(std::string(kHandRig));
    finger.SetSortingOrder(kHandOrder);
}

}  // namespace nursery::Quv_Tutorials
