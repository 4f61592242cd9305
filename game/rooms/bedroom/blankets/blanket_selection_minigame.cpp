/*
 * Runs the daytime choice of a blanket through a selection panel. After the voice line
 * `ShowMinigame` opens the panel, whose events come back here: each choice goes to
 * `SelectBlanketSkinHandler`, and hiding the panel ends the game. A new choice is saved for this
 * type of baby at once, so closing the panel has nothing left to store. One number serves as the
 * panel's index, the index into `_availableSkins` and the saved value.
 */
#include "game/rooms/bedroom/blankets/blanket_selection_minigame.h"

#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bedroom/bedroom_tutorials.h"
#include "game/rooms/bedroom/vivacity.h"
#include "game/state/record/progress.h"

namespace nursery::bedroom {
namespace {

constexpr Vec2 kBillow{0.96f, 1.25f};
constexpr float kSettleSeconds = 0.5f;

}  // namespace

void BlanketSelectionMinigame::Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) {
    BaseMiniGame::Initialize(miniGamePerson, gameIndex);
    _isBlanketShown = false;
    _blanketSelectionPanel->Initialize(true);
    // Added in the order of `_availableSkins`, since the index that the panel reports is used to
    // look up the skin there.
    for (const BlanketSkin& skin : _availableSkins) _blanketSelectionPanel->AddProductToPanel(skin);
    _blanketSelectionPanel->OnProductSelected += Bind(this, &BlanketSelectionMinigame::SelectBlanketSkinHandler);
    _blanketSelectionPanel->OnPanelHidden += Bind(this, &BlanketSelectionMinigame::EndGame);
    _blanketRenderer->sprite = SpreadBlanket(_availableSkins, Progress::game().Bedcover);
    PersonAs<BedRoomPerson>().TuckIn(_blanketRenderer->object());
}

// By day a finished game shows the saved blanket again, while an unfinished one keeps it hidden
// until the first choice. `SetDayTime` must come first for the check to hold.
void BlanketSelectionMinigame::SetStartGameplay(bool isGameAlreadyFinished) {
    if (_dayTime != Season::Day) return;
    _blanketRenderer->object().SetActive(isGameAlreadyFinished);
    if (!isGameAlreadyFinished) return;
    _blanketRenderer->sprite =
        SpreadBlanket(_availableSkins, Progress::game().GetBlanketByType(_minigamePerson->BabyType()));
}

void BlanketSelectionMinigame::BeginMinigameSelection() {
    BaseMiniGame::BeginMinigameSelection();
    _isBlanketShown = false;
    // No real index equals -1, so even the first blanket, number 0, counts as a new choice.
    _currentSkinIndex = kNoSkin;
    Invoke(&BlanketSelectionMinigame::ShowMinigame, AudioController::PlayVoice("tg-26").TimeLeft());
}

void BlanketSelectionMinigame::ShowMinigame() {
    Hints::Cancel(kBlanketButtonHint);
    BedroomTutorials::Hide("BtnTopBedcover");
    if (!AcceptShow()) return;
    OnMinigameShown.Raise(*this);
    const auto offerHint = [this] {
        if (Hints::AreOn()) Hints::Show(kBlanketPanelHint, _slectionTutorial);
    };
    _blanketSelectionPanel->Show(true, Bind(this, offerHint), /*useOnlyLocalAction=*/true);
}

void BlanketSelectionMinigame::SelectBlanketSkinHandler(int skinIndex) {
    // Stores the new index and compares the old one in one step. Choosing the same blanket twice
    // in a row stops here, without another save, flutter or reaction.
    if (std::exchange(_currentSkinIndex, skinIndex) == skinIndex) return;
    Progress::game().SetBlanketByType(_minigamePerson->BabyType(), skinIndex);
    _blanketRenderer->sprite = SpreadBlanket(_availableSkins, skinIndex);
    if (!_isBlanketShown) {
        CoverBaby();
    } else if (Hints::AreOn()) {
        // Every choice makes the panel forget the hand that was about to point at its tick.
        Hints::Show(ItemSelectionPanel::kCloseHintId, _blanketSelectionPanel->_tutorialHand);
    }
    Flutter();
    // The reaction is not queued again while its first clip is playing, so quick changes of
    // blanket don't restart it.
    if (_minigamePerson->NameCurrentAnim() != _blanketReaction.front())
        _minigamePerson->AddAnim(_blanketReaction, true);
}

// Runs once per selection, guarded by `_isBlanketShown`, so trying several blankets adds only one
// vivacity step.
void BlanketSelectionMinigame::CoverBaby() {
    AddVivacityStep();
    _blanketRenderer->object().SetActive(true);
    _isBlanketShown = true;
    _blanketSelectionPanel->SetCloseButtonInteracteble(true);
    _blanketSelectionPanel->ShowButtonCloseHelper();
    Hints::Cancel(kBlanketPanelHint, _slectionTutorial);
}

void BlanketSelectionMinigame::Flutter() const {
    Transform& blanket = _blanketRenderer->transform();
    // Ends the flutter of an earlier choice, which would otherwise go on scaling the blanket
    // against the new one.
    Tween::KillOn(blanket);
    blanket.SetLocalScale(kBillow);
    Tween::Scale(blanket, 1.0f, kSettleSeconds).SetEase(Ease::OutBack);
}

}  // namespace nursery::bedroom
