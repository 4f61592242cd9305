/*
 * Runs the bench as a chain of timed steps. Opening a turn clears the last one and books
 * `ShowMinigame` for after the voice line, and that in turn books `OfferTops`. The first top
 * picked unlocks the toys; from then on each toy pick dresses both the bench slot at
 * `_currentToyIndex` and the real mobile, and each confirmation moves on to the next slot. After
 * the last slot the bench starts `_gameMobil` and hides itself. Three flags, reset at the start of
 * a turn, keep the one-time steps from running twice.
 */
#include "game/rooms/bedroom/mobile/mobil_constructor.h"

#include "framework/services/audio/audio_controller.h"

namespace nursery::bedroom {
namespace {

constexpr int kNoTop = -1;
constexpr float kOpeningPause = 2;
constexpr float kPauseBeforeTops = 0.2f;
constexpr float kTopPromptDelay = 1;
/// In pixels.
constexpr float kNudgeHeight = 50;
constexpr float kNudgeSeconds = 1;

// The line is dropped, not queued, when a voice is already playing, so a quick child does not hear
// prompts talk over each other.
void SayUnlessSpeaking(std::string_view line) {
    if (!AudioController::GetGroup(StreamGroup::VOICE)->IsSoundPlayingAny()) AudioController::PlayVoice(line);
}

}  // namespace

void MobilConstructor::Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) {
    BaseMiniGame::Initialize(miniGamePerson, gameIndex);
    _confirmToyButton->OnClick += Bind(this, &MobilConstructor::ConfirmButton);

    _mobilTopSelectionPanel->Initialize(false);
    _mobilTopSelectionPanel->AddProductByList(_mobilTopSkins);
    _mobilTopSelectionPanel->OnProductSelected += Bind(this, &MobilConstructor::TopSkinSelectionHandler);

    _hangingToysSelectionPanel->Initialize(false);
    _hangingToysSelectionPanel->AddProductByList(_hangingToysSkins);
    _hangingToysSelectionPanel->OnProductSelected += Bind(this, &MobilConstructor::HangingToySkinSelectionHandler);
}

void MobilConstructor::BeginMinigameSelection() {
    BaseMiniGame::BeginMinigameSelection();
    // These flags and the index outlive a turn, so a second turn would skip its prompts or start
    // at the wrong slot without this reset.
    _isTopSkinSelected = _isFirstToyConfirmed = _isGameSelected = false;
    _currentToyIndex = 0;
    _mobilTopSelectionPanel->EnablePanelButtons(false, false);
    _hangingToysSelectionPanel->EnablePanelButtons(false, true);
    // No preview has index -1, so this hides them all.
    UpdateTopSelectedSkin(kNoTop);
    for (auto& slot : _hangingToysUI) slot.ResetSkin();
    // The pause is added to what is left of the voice line: with 1.5 s still to play, the bench
    // shows after 3.5 s.
    Invoke(&MobilConstructor::ShowMinigame, AudioController::PlayVoice("tg-1").TimeLeft() + kOpeningPause);
}

void MobilConstructor::ShowMinigame() {
    // The order matters: when `AcceptShow` refuses, the flag stays unset and a later call can
    // still open the bench.
    if (!AcceptShow() || std::exchange(_isGameSelected, true)) return;
    Hints::Cancel(kMobileButtonHint);
    BedroomTutorials::Hide("BtnTopMobil");
    OnMinigameShown.Raise(*this);
    object().SetActive(true);
    AudioController::Release(StreamGroup::VOICE);
    Invoke(&MobilConstructor::OfferTops, AudioController::PlayVoice("tg-53").TimeLeft() + kPauseBeforeTops);
}

void MobilConstructor::OfferTops() {
    // The flag is read when the prompt runs, so a child who picks a top within the first second is
    // not told to pick one.
    const auto prompt = [this] {
        if (!_isTopSkinSelected) AudioController::PlayVoice("tg-54");
    };
    Invoke(prompt, kTopPromptDelay);
    _mobilTopSelectionPanel->EnablePanelButtons(true, true);
    PointWith(topHand, kMobileTopHint);
}

void MobilConstructor::TopSkinSelectionHandler(int skinIndex) {
    // `exchange` returns the old value, so only the first top of a turn opens the toys. Later
    // picks just change the skin and the preview.
    if (!std::exchange(_isTopSkinSelected, true)) OfferToys();
    _gameMobil->SetMobilSkin(_mobilTopSkins.at(skinIndex)._skeletonSkinName);
    UpdateTopSelectedSkin(skinIndex);
}

void MobilConstructor::UpdateTopSelectedSkin(int skinIndex) const {
    for (int i = 0; i < std::ssize(_topSkinsObjects); ++i) _topSkinsObjects[i]->SetActive(i == skinIndex);
}

void MobilConstructor::OfferToys() {
    _hangingToysSelectionPanel->EnablePanelButtons(true, true);
    ShowToySelectionTutorial();
    SayUnlessSpeaking("tg-55");
    if (objItemsContainer) NudgeToys();
}

void MobilConstructor::NudgeToys() {
    Transform& column = objItemsContainer->transform();
    // The resting place is noted before the column moves, because the second tween must return to
    // it. From y 100 the column rises to 150 in one second and is back at 100 after two.
    _itemContainerPos = column.Position();
    Tween::Sequence()
        .Append(Tween::MoveY(column, _itemContainerPos.y + kNudgeHeight, kNudgeSeconds))
        .Append(Tween::MoveY(column, _itemContainerPos.y, kNudgeSeconds));
}

void MobilConstructor::HangingToySkinSelectionHandler(int skinIndex) {
    HangingToyUIPresentation& slot = _hangingToysUI.at(_currentToyIndex);
    // Picking the toy that the slot already wears changes nothing. An emptied slot holds -1, so
    // even skin 0 counts as new there.
    if (slot.SelectedSkinIndex == skinIndex) return;
    const SpriteSkin& skin = _hangingToysSkins.at(skinIndex).InstrumentSkin();
    slot.SetSkin(skin, skinIndex);
    _gameMobil->SetToySkin(_currentToyIndex, skin);

    _confirmToyButton->transform().SetPosition(slot._toyContainer->Position());
    _confirmToyButton->object().SetActive(true);
    PointWith(confirmHand, kMobileToyHint);
    // Set by the first toy picked, before any confirmation, so this line is offered once a turn.
    if (!std::exchange(_isFirstToyConfirmed, true)) SayUnlessSpeaking("tg-56");
}

void MobilConstructor::ConfirmButton() {
    AudioController::PlaySound("ConfirmMobil");
    ShowToySelectionTutorial();
    _confirmToyButton->object().SetActive(false);
    // The index moves on before the test: with four slots, confirming the last one turns 3 into 4,
    // the test fails and the mobile takes over.
    if (++_currentToyIndex < std::ssize(_hangingToysUI)) return;
    EnabledState = false;
    _gameMobil->BeginMinigameSelection();
    object().SetActive(false);
}

void MobilConstructor::PointWith(Ref<SceneObject> hand, HintId id) {
    // The former hand is cancelled and the new one remembered even when hints are off, so
    // `_tapTutorial` follows the current step.
    Hints::Cancel(id, std::exchange(_tapTutorial, hand));
    if (Hints::AreOn()) Hints::Show(id, hand);
}

}  // namespace nursery::bedroom
