/*
 * Swings the cradle from side to side in a routine, while `Update` counts down the time left for
 * new swings.
 */
#include "game/rooms/bedroom/lulling/cradle_swing.h"

#include "engine/core/clock.h"
#include "engine/tween/tween.h"
#include "framework/services/audio/audio_controller.h"

namespace nursery::bedroom {
namespace {

constexpr float kSwingDegrees = 2.2f;
constexpr float kSettleSeconds = 0.2f;

}  // namespace

void CradleSwing::Push() {
    if (isMove) return;
    isMove = true;
    curentTime = timeSwipe;
    StartRoutine(Move());
}

void CradleSwing::Update() {
    curentTime -= Time::Delta();
    if (curentTime <= 0) isMove = false;
}

Routine CradleSwing::Move() {
    // Checked only between full swings, so a swing once begun is completed. With the defaults,
    // swings begin at 0, 2, 4 and 6 seconds; the time of 6.3 runs out in the last, and the cradle
    // rests at about 8.2.
    while (isMove) {
        AudioController::PlaySound("CREAK1");
        co_await Tween::RotateLocal(transform(), -kSwingDegrees, times).SetEase(Ease::InOutSine);
        AudioController::PlaySound("CREAK2");
        co_await Tween::RotateLocal(transform(), kSwingDegrees, times).SetEase(Ease::InOutSine);
    }
    AudioController::PlaySound("CREAK1");
    co_await Tween::RotateLocal(transform(), 0, kSettleSeconds);
    OnCameToRest.Raise();
}

}  // namespace nursery::bedroom
