/*
 * Runs the body wash in two halves around one counter, `_currentShownFoam`. The sponge's patches
 * raise it until it reaches the target, and then the shower takes over. Each rinsed patch lowers
 * it again, and at zero the baby cheers and the shower is told to end. The patches report both
 * changes through the events bound in `Initialize`.
 */
#include "game/rooms/bathroom/washing/body_washing_minigame.h"

#include <utility>

#include "engine/tween/tween.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bathroom/baths_room_tutorials.h"
#include "game/rooms/bathroom/washing/wash_gauge.h"
#include "game/state/record/progress.h"

namespace nursery::bathroom {
namespace {

// 34 patches bring the bar to 0.986 and 35 to 1.015, so with all 36 to spread it is full just
// before the last.
constexpr float kGaugeStep = 0.029f;
constexpr float kPuffUpSeconds = 0.3f;

void PuffUp(Transform& patch) {
    // Read before the patch is halved, because it is the size that the tween has to end at.
    const Vec2 size = patch.LocalScale();
    patch.SetLocalScale(size / 2.0f);
    Tween::Scale(patch, size, kPuffUpSeconds).SetEase(Ease::OutBack);
}

}  // namespace

void BodyWashingMinigame::Initialize(BaseMiniGamePerson& person, int index) {
    BathMinigame::Initialize(person, index);
    _washedBaby = person.Get<BodyWashingMinigamePerson>();
    const auto patches = static_cast<float>(_washedBaby->_foamOnBody.size());
    // The cast rounds down: a share of 0.9 of 36 patches is 32.4, and 32 are enough.
    _targetShownFoamCount = static_cast<int>(_shownFoamsToWinCoeficient * patches);
    for (const auto& patch : _washedBaby->_foamOnBody) {
        patch->OnFoamWashed += Bind(this, &BodyWashingMinigame::WashFoamHandler);
        patch->OnFoamSpreaded += Bind(this, &BodyWashingMinigame::SpreadFoamHandler);
    }
}

float BodyWashingMinigame::Prompt() {
    return AudioController::PlayVoice("tg-63").TimeLeft();
}

void BodyWashingMinigame::Show() {
    OfferHint();
    BathsRoomTutorials::Hide("BtnTopBodyWash");
    WashGauge::ShowEmpty();
    OnMinigameShown.Raise(*this);
    object().SetActive(true);
    StartRoutine(StartMinigame());
}

Routine BodyWashingMinigame::StartMinigame() {
    _sponge->transform().SetPosition(_spongeStartPosition);
    _sponge->object().SetActive(true);
    co_await NextFrame();
    // The exchange sets the flag as it reads it, so the spoken line comes only while the record
    // has not marked it as heard.
    if (!std::exchange(Progress::tutorial().IsWashclothSound, true))
        AudioController::PlaySound("tg-64", StreamGroup::VOICE);
    EnableFoamOnBody(true);
}

void BodyWashingMinigame::OfferHint() {
    if (Hints::AreOn()) Hints::Show(kSpongeHint, _tutorialBodyWash);
}

void BodyWashingMinigame::CancelHint() {
    Hints::Cancel(kSpongeHint, _tutorialBodyWash);
}

// Enabling makes the patches active but transparent, which is the state in which the sponge can
// spread them and water does nothing to them. Disabling goes through `foam::Hide`, which hides the
// gauge as well.
void BodyWashingMinigame::EnableFoamOnBody(bool isEnabled) {
    if (!isEnabled) {
        _washedBaby->HideFoam();
        return;
    }
    for (const auto& patch : _washedBaby->_foamOnBody) {
        patch->SetVisible(false);
        patch->Show();
    }
}

void BodyWashingMinigame::SpreadFoamHandler(foam& patch) {
    AudioController::Play("WashMollo").Group(StreamGroup::FX).AllowDuplicate(false).Start();
    PuffUp(patch.transform());
    ++_currentShownFoam;
    WashGauge::Add(kGaugeStep);
    // One touch can spread patches beyond the target. They must be rinsed too, but begin no second shower.
    if (EnabledState && _currentShownFoam >= _targetShownFoamCount) FinishFoamSread();
}

// The patches stay active, since the shower still has to rinse them. The gauge comes back empty in
// `Shower::Show`.
void BodyWashingMinigame::FinishFoamSread() {
    WashGauge::Hide();
    object().SetActive(false);
    _sponge->object().SetActive(false);
    HandOverTo(*_showerMiniGame);
}

void BodyWashingMinigame::WashFoamHandler() {
    StartAnim();
    // This counts the patches that were really spread, not the target. If 32 were spread for a
    // target of 30, the wash ends with the 32nd rinse.
    if (--_currentShownFoam > 0) return;
    _minigamePerson->AddAnim("6_Happy", /*overrideCurrentSequence=*/true, /*loop=*/true);
    // Queued behind the happy clip instead of replacing it.
    _minigamePerson->AddAnim("6_Idle", /*overrideCurrentSequence=*/false, /*loop=*/true);
    EndGame();
}

void BodyWashingMinigame::StartAnim() {
    // Only the first rinsed patch starts the clip. The later ones leave it running.
    if (!std::exchange(isStartAnim, true)) _minigamePerson->AnimMollo().SetClip("6_ShampooWash", true);
}

void BodyWashingMinigame::EndGame() {
    // Also clears away the patches that the sponge never reached, when the target is below their
    // number.
    EnableFoamOnBody(false);
    _showerMiniGame->EndGame();
}

}  // namespace nursery::bathroom
