/*
 * Repeats a blink on a timer and raises an event with each one, from which the audio class plays a
 * randomly picked sound. The conditional variant waits for Play, places the eyes by the type of
 * the current item and can be stopped; the continuous one starts as it wakes and runs on. Both
 * share one endless routine.
 */
#include "game/aquarium/decor/blinking_eyes.h"

#include "engine/core/random.h"
#include "framework/services/audio/audio_controller.h"

namespace nursery::aquarium {
namespace {

bool IsCastle(ItemType type) {
    // Relies on these types being consecutive in the enum: one inserted between them would count
    // as a castle too.
    return type >= ItemType::Grotto2 && type <= ItemType::Grotto5;
}

// A first delay of 2 and a period of 5 blink at 2, 7 and 12 seconds. The handle is taken by value,
// so the suspended routine holds its own copy.
Routine BlinkForEver(Ref<BlinkingEyesAnimator> eyes, float firstDelay, float period) {
    co_await Seconds(firstDelay);
    for (;;) {
        eyes->Blink();
        co_await Seconds(period);
    }
}

}  // namespace

void BlinkingEyesAnimator::Blink() {
    // Stays true after the clip has ended, until Reset clears it.
    IsPlaying = true;
    Blinking.Raise();
    GetAnimator().SetTrigger("Blink");
}

void BlinkingEyesAnimator::Reset() {
    IsPlaying = false;
    Resetting.Raise();
    GetAnimator().SetTrigger("Reset");
}

void BlinkingEyesAudioController::OnEnable() {
    _blinkingEyesAnimator->Blinking += Bind(this, &BlinkingEyesAudioController::Blinked);
    _blinkingEyesAnimator->Resetting += Bind(this, &BlinkingEyesAudioController::Resetted);
}

void BlinkingEyesAudioController::OnDisable() {
    if (!_blinkingEyesAnimator) return;
    _blinkingEyesAnimator->Blinking -= Bind(this, &BlinkingEyesAudioController::Blinked);
    _blinkingEyesAnimator->Resetting -= Bind(this, &BlinkingEyesAudioController::Resetted);
}

void BlinkingEyesAudioController::Blinked() {
    if (_blinkingEyesAudioClipNames.empty()) return;
    // Remembered so that Resetted can stop the very sound that was picked here.
    _currentBlinkingEyesAudioClipName = Random::Pick(_blinkingEyesAudioClipNames);
    AudioController::PlaySound(_currentBlinkingEyesAudioClipName, StreamGroup::FX, _volume);
}

void BlinkingEyesAudioController::Resetted() {
    if (!_currentBlinkingEyesAudioClipName.empty()) AudioController::StopSound(_currentBlinkingEyesAudioClipName);
}

void BlinkingEyesConditionalAnimation::Wake() {
    _blinkingEyesAnimator = Get<BlinkingEyesAnimator>();
    _transform = transform();
}

void BlinkingEyesConditionalAnimation::Play() {
    if (!_restorableItem || !_restorableItem->CurrentPurchasableItem) return;
    CurrentPurchasableItem = _restorableItem->CurrentPurchasableItem;
    const ItemType type = CurrentPurchasableItem->PurchasableItemType();
    // Types that match neither test leave the eyes where they are.
    if (type == ItemType::Grotto1) _transform->SetLocalPosition(Vec3(_blinkingEyesInGrottoPosition, 0));
    if (IsCastle(type)) _transform->SetLocalPosition(Vec3(_blinkingEyesInCastlePosition, 0));
    Blink();
}

void BlinkingEyesConditionalAnimation::Stop(PurchasableItem& pressed) {
    if (IsKeptBy(pressed)) return;
    _blinking.Stop();
    // A stop during the first delay finds no blink to undo, so neither the trigger nor the event
    // is sent.
    if (_blinkingEyesAnimator->IsPlaying) _blinkingEyesAnimator->Reset();
}

void BlinkingEyesConditionalAnimation::Blink() {
    // A second Play replaces the running loop and waits out the first delay anew; otherwise two
    // loops would blink side by side.
    _blinking.Stop();
    _blinking = StartRoutine(PlayAnimationRepeatedly());
}

Routine BlinkingEyesConditionalAnimation::PlayAnimationRepeatedly() {
    return BlinkForEver(_blinkingEyesAnimator, _firstAppearanceDelay, _appearanceFrequency);
}

void BlinkingEyesContinuousAnimation::Wake() {
    _blinkingEyesAnimator = Get<BlinkingEyesAnimator>();
    StartRoutine(PlayAnimationRepeatedly());
}

Routine BlinkingEyesContinuousAnimation::PlayAnimationRepeatedly() {
    return BlinkForEver(_blinkingEyesAnimator, _firstAppearanceDelay, _appearanceFrequency);
}

}  // namespace nursery::aquarium
