/*
 * Switches the bedroom light by the cord and moves the visit on. `SetStartGameplay` sets the
 * opening light, `BeginMinigameSelection` opens the collider for a tap, and `SwitchLight` starts
 * `PullCord`, which changes the light after the cord has moved. Turning it on wakes the baby and
 * begins the blanket game; turning it off puts the baby to sleep and reports this game finished.
 */
#include "game/rooms/bedroom/lamp/lamp_minigame.h"

#include "engine/tween/tween.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bedroom/bedroom_controller.h"
#include "game/rooms/bedroom/bedroom_tutorials.h"
#include "game/rooms/bedroom/slumber.h"
#include "game/rooms/bedroom/vivacity.h"

namespace nursery::bedroom {
namespace {

constexpr int kWakeAttempts = 3;
constexpr float kSoftBreathing = 0.5f;

}  // namespace

void LampMinigame::Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) {
    BaseMiniGame::Initialize(miniGamePerson, gameIndex);
    _collider = Get<Collider2D>();
    _collider->SetEnabled(false);
}

void LampMinigame::OnLight(bool isOn) {
    _lightOn = isOn;
    _look->Show(isOn, *_lightEffect, *_lampSpRenderer);
}

void LampMinigame::SetStartGameplay(bool isGameAlreadyFinished) {
    const bool isNight = _dayTime == Season::Night;
    // Only an unfinished night begins in the dark. The blanket gets the opposite flag: it still
    // lies on the baby as long as the lamp's game is not finished.
    OnLight(!isNight || isGameAlreadyFinished);
    if (isNight) _blanketRemovingMinigame->SetStartGameplay(!isGameAlreadyFinished);
}

void LampMinigame::BeginMinigameSelection() {
    BaseMiniGame::BeginMinigameSelection();
    if (_lightOn) {
        AudioController::PlaySound({"tg-74", "tg-73"}, StreamGroup::VOICE);
    } else {
        AudioController::PlayVoice("tg-4");
        StartSlumber();
    }
    _collider->SetEnabled(true);
    BedroomTutorials::Offer("LightSwitch");
}

void LampMinigame::SwitchLight() {
    // The collider is switched off below before the cord moves, so a second tap during the pull
    // can't start another `PullCord`.
    if (!EnabledState || !_collider->IsEnabled()) return;
    Hints::Cancel(kLampHint);
    BedroomTutorials::Hide("LightSwitch");
    AudioController::PlaySound("Click");
    OnMinigameShown.Raise(*this);
    _collider->SetEnabled(false);
    StartRoutine(PullCord());
}

Routine LampMinigame::PullCord() {
    // Settled before the waits, as `_lightOn` changes only in `OnLight`, about 0.8 seconds later
    // with the default durations. `OnLight` must come before the baby reacts, so that the room
    // already shows the new light.
    const bool turnsOn = !_lightOn;
    co_await _look->Pull(turnsOn);
    co_await _look->LetGo(turnsOn);
    OnLight(turnsOn);
    AddVivacityStep();
    EnabledState = false;
    if (turnsOn) {
        WakeBaby();
    } else {
        PutBabyToSleep();
    }
}

void LampMinigame::WakeBaby() {
    EndSlumber();
    _minigamePerson->AddAnim(Repeated(_wakeupAnnimations, kWakeAttempts), true);
    // `ReportFinished` is not called on this path; the blanket game reports instead.
    _blanketRemovingMinigame->BeginMinigameSelection();
}

void LampMinigame::PutBabyToSleep() {
    StartSlumber(kSoftBreathing);
    _minigamePerson->AddAnim(Clips{"1_GoSleep", "1_Sleep"}, true);
    if (BedroomController::instance) BedroomController::instance->Celebrate(BedroomController::kFanfareVolume);
    // Delayed by the length of the celebration, so that the visit doesn't move on during it.
    Invoke([this] { ReportFinished(); }, RoomController::kCelebrationSeconds);
}

}  // namespace nursery::bedroom
