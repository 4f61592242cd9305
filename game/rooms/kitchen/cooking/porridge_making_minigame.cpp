/*
 * Makes porridge on the shared cooking steps and then hands over to the feeding minigame. The
 * chosen colour is passed on while the flakes go in, well before the feeding begins. The ending is
 * timed from the last tap, not from the last mark.
 */
#include "game/rooms/kitchen/cooking/porridge_making_minigame.h"

namespace nursery::kitchen {
namespace {

constexpr float kFlakesTime = 0.5f;
constexpr float kLastStirSeconds = 1.1f;

}  // namespace

PorridgeMakingMinigame::PorridgeMakingMinigame()
    : CookingOf({.product = GameProductType::Pap,
                 .buttonHint = "BtnTopPorridge",
                 .wishVoice = "tg-43",
                 .chooseVoice = "tg-45",
                 .shakeVoice = "tg-46",
                 .idleClip = "IdleFin",
                 .loadingSeconds = 2.5f,
                 .tapSound = "stirSpoon",
                 .isSilentAtRest = false}) {}

void PorridgeMakingMinigame::Load() {
    _feedingMinigame->SetPorridgeColor(Taste().PorrigeColor());
    _makingAnimation->SetClip("Adding");
    PlaySoundLater("Strew", kFlakesTime);
}

void PorridgeMakingMinigame::Loaded() {
    _makingAnimation->SetClip("IdleSpoon");
    _makingAnimation->SetToSetupPose();
    // Holds the spoon still until the first tap sets the speed back to 1.
    _makingAnimation->timeScale = 0;
}

void PorridgeMakingMinigame::Shaken() {
    // `_state` is still the mark before the last, so this is the final tap, and serving follows
    // 1.1 seconds later.
    if (_state == kLastMark - 1) Invoke(&PorridgeMakingMinigame::Serve, kLastStirSeconds);
}

void PorridgeMakingMinigame::Serve() {
    ClearTable();
    ShowFinalParticle(0);
    _feedingMinigame->BeginMinigameSelection();
}

}  // namespace nursery::kitchen
