/*
 * Turns one tap on the cradle into a rocking that lulls the baby. The tap starts the indicator and
 * pushes `swing`, whose `OnCameToRest` leads back to `ComeToRest`, where the game ends if the
 * indicator is done. `_isMinigameShown` and `OneClick` let the announcement and the tap each count
 * once per selection.
 */
#include "game/rooms/bedroom/lulling/lulling_minigame.h"

#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bedroom/bedroom_tutorials.h"
#include "game/rooms/bedroom/vivacity.h"
#include "game/state/record/progress.h"

namespace nursery::bedroom {
namespace {

constexpr float kFillSeconds = 6;
constexpr float kStretchSeconds = 2.8f;

}  // namespace

void LullingMinigame::Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) {
    BaseMiniGame::Initialize(miniGamePerson, gameIndex);
    _collider = Get<Collider2D>();
    swing->OnCameToRest += Bind(this, &LullingMinigame::ComeToRest);
    Activate(false);
}

void LullingMinigame::BeginMinigameSelection() {
    BaseMiniGame::BeginMinigameSelection();
    _isMinigameShown = OneClick = false;
    BedroomTutorials::Offer("Bed");
    // The exchange sets the saved flag and yields its old value, so the branch with two voice
    // clips is taken only while the flag was still unset.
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
    Hints::Cancel(kCradleHint);
    BedroomTutorials::Hide("Bed");
    swing->Push();
}

void LullingMinigame::ComeToRest() {
    Vivacity().Move(false);
    // The swing has to outlast the 6 seconds of filling, as the game finishes only if `IsContinue`
    // is false when the cradle rests. The cradle's default times give it about 8.2 seconds.
    if (Vivacity().IsContinue) return;
    Activate(false);
    GrowSleepy();
    ReportFinished();
}

}  // namespace nursery::bedroom
