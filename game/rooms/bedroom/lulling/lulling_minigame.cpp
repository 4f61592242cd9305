#include "game/rooms/bedroom/lulling/lulling_minigame.h"

#include "engine/core/clock.h"
#include "engine/tween/tween.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bedroom/bedroom_tutorials.h"
#include "game/rooms/bedroom/vivacity.h"
#include "game/state/record/progress.h"

namespace nursery::bedroom {
namespace {

constexpr float kFillSeconds = 6;
constexpr float kStretchSeconds = 2.8f;
constexpr float kSwingDegrees = 2.2f;
constexpr float kSettleSeconds = 0.2f;

}  // namespace

void LullingMinigame::Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) {
    BaseMiniGame::Initialize(miniGamePerson, gameIndex);
    _collider = Get<Collider2D>();
    Activate(false);
}

void LullingMinigame::BeginMinigameSelection() {
    BaseMiniGame::BeginMinigameSelection();
    _isMinigameShown = isMove = OneClick = false;
    BedroomTutorials::Offer("Bed");
    if (std::exchange(Progress::tutorial().IsCradleSound, true)) {
        AudioController::PlayVoice("tg-93");
    } else {
        AudioController::PlaySound({"tg-93", "tg-94"}, StreamGroup::VOICE);
    }
    Activate(true);
}

void LullingMinigame::Activate(bool state) {
    SetEnabled(state);
    _collider->SetEnabled(state);
    if (state) Vivacity().Init(kFillSeconds, VivacityStep(), false);
}

void LullingMinigame::OnPointerDown(const PointerEvent&) {
    if (!EnabledState) return;
    if (!std::exchange(_isMinigameShown, true)) OnMinigameShown.Raise(*this);
    if (std::exchange(OneClick, true)) return;
    _minigamePerson->AddAnim("1_Sipping", true, true);
    Invoke(&LullingMinigame::GrowSleepy, kStretchSeconds);
    if (!Vivacity().IsContinue) return;

    Vivacity().Move(true);
    isMove = true;
    curentTime = timeSwipe;
    Hints::Cancel(kCradleHint);
    BedroomTutorials::Hide("Bed");
    StartRoutine(Move());
}

void LullingMinigame::Update() {
    curentTime -= Time::Delta();
    if (curentTime <= 0) isMove = false;
}

Routine LullingMinigame::Move() {
    while (isMove) {
        AudioController::PlaySound("CREAK1");
        co_await Tween::RotateLocal(transform(), -kSwingDegrees, times).SetEase(Ease::InOutSine);
        AudioController::PlaySound("CREAK2");
        co_await Tween::RotateLocal(transform(), kSwingDegrees, times).SetEase(Ease::InOutSine);
    }
    AudioController::PlaySound("CREAK1");
    co_await Tween::RotateLocal(transform(), 0, kSettleSeconds);
    ComeToRest();
}

void LullingMinigame::ComeToRest() {
    Vivacity().Move(false);
    if (Vivacity().IsContinue) return;
    Activate(false);
    GrowSleepy();
    ReportFinished();
}

}  // namespace nursery::bedroom
