/*
 * Runs one turn of the pacifier game, from the opening of the panel to the report that the game is
 * finished. A choice in the panel starts a routine that swaps the pacifier and then sets the
 * indicator going, and the indicator is given the callback that ends the turn. One flag bars new
 * choices while a swap is under way; others keep the opening and the shown event to once a turn.
 * Initialize has to come first, since it sets the baby that the later steps act on.
 */
#include "game/rooms/bedroom/pacifier/nipple_minigame.h"

#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bedroom/bedroom_tutorials.h"
#include "game/rooms/bedroom/vivacity.h"
#include "game/state/record/progress.h"

namespace nursery::bedroom {
namespace {

constexpr float kOpeningDelay = 1;
constexpr float kFillSeconds = 8;
constexpr float kCureSeconds = 6;
/// The bite has added a step already.
constexpr float kBittenPercent = 10;
constexpr float kBittenFillSeconds = 7;

// The exchange returns the old flag and sets it in one step, so the first request plays both clips
// and each later one only "tg-6". The flag is kept in the tutorial progress, not in this game, so
// a new turn does not reset it.
void AskForPacifier() {
    AudioController::Release(StreamGroup::VOICE);
    if (std::exchange(Progress::tutorial().IsNipleSound, true)) {
        AudioController::PlayVoice("tg-6");
    } else {
        AudioController::PlaySound({"tg-6", "tg-5"}, StreamGroup::VOICE);
    }
}

}  // namespace

void NippleMinigame::Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) {
    BaseMiniGame::Initialize(miniGamePerson, gameIndex);
    _bedRoomPerson = PersonAs<BedRoomPerson>();
    _nippleSelectionPanel->Initialize(true);
    // Added in the order of the baby's skins, because the index that comes back with a selection
    // is passed on to SetNippleSkin as it is.
    for (const auto& skin : _bedRoomPerson->NippleSkins()) _nippleSelectionPanel->AddProductToPanel(skin);
    _nippleSelectionPanel->OnProductSelected += Bind(this, &NippleMinigame::SelectNippleSkinHandler);
}

void NippleMinigame::BeginMinigameSelection() {
    _selectedNippleIndex = kNoNipple;
    _allowNippleSelection = true;
    _hasOpenedPanel = _isGameShown = _hasStartedFill = false;
    // The base method is named in full: a plain call would reach this override again and only
    // start another delay.
    const auto open = [this] {
        BaseMiniGame::BeginMinigameSelection();
        ShowMinigame();
    };
    Tween::DelayedCall(kOpeningDelay, Bind(this, open));
}

void NippleMinigame::ShowMinigame() {
    // AcceptShow is asked first, so a refused call leaves the flag unset and a later one can still
    // open the panel.
    if (!AcceptShow() || std::exchange(_hasOpenedPanel, true)) return;
    _nippleSelectionPanel->Show();
    if (Hints::AreOn()) Hints::Show(kPacifierPanelHint, _slectionTutorial);
    BedroomTutorials::Hide("BtnTopNipple");
    AskForPacifier();
}

void NippleMinigame::SelectNippleSkinHandler(int skinIndex) {
    if (!_allowNippleSelection || skinIndex == _selectedNippleIndex) return;
    // The game counts as shown from the first accepted choice, not from the opening of the panel.
    if (!std::exchange(_isGameShown, true)) OnMinigameShown.Raise(*this);
    StartRoutine(TakeNipple(skinIndex));
    Hints::Cancel(kPacifierPanelHint, _slectionTutorial);
}

Routine NippleMinigame::TakeNipple(int skinIndex) {
    _allowNippleSelection = false;
    if (_selectedNippleIndex != kNoNipple) {
        Vivacity().Move(false);
        _bedRoomPerson->AddAnim("1_NipleThrow", true, false);
        co_await Seconds(_throwAnimationDuration);
    }
    _selectedNippleIndex = skinIndex;
    _bedRoomPerson->SetNippleSkin(skinIndex);
    _bedRoomPerson->AddAnim(_nippleSuckAnimations, true);
    co_await Seconds(_nippleTakeAnimDuration);
    _allowNippleSelection = true;
    FillIndicator();
}

void NippleMinigame::FillIndicator() {
    const Action end = Bind(this, &NippleMinigame::EndNippleGame);
    // The bite is checked before the flag, so a bitten baby gets the shorter fill even when the
    // ordinary one has begun. The cure is given 6 seconds of the fill's 7.
    if (_bedRoomPerson->IsBIttenByMosquito) {
        _bedRoomPerson->CureBite(kCureSeconds);
        Vivacity().Init(kBittenFillSeconds, kBittenPercent, true, end);
    } else if (std::exchange(_hasStartedFill, true)) {
        // After a swap the fill only moves on, as the counterpart of the halt in TakeNipple, and
        // is not set up anew.
        Vivacity().Move(true);
    } else {
        // Whatever state the indicator is in: the cradle leaves it paused, with nothing left to fill.
        Vivacity().Init(kFillSeconds, VivacityStep(), true, end);
    }
}

void NippleMinigame::EndNippleGame() {
    // A TakeNipple still waiting would otherwise resume, allow choices again and restart the
    // indicator after the end.
    StopAllRoutines();
    _allowNippleSelection = false;
    _nippleSelectionPanel->Hide();
    // Every season but Night takes the day's clips, and so does a game whose day time was never
    // set.
    if (_dayTime == Season::Night) {
        NightFinishingAnimations();
    } else {
        DayFinishingAnimations();
    }
    // The wait is the length given for the throw alone, not for the clips that follow it.
    Invoke([this] { ReportFinished(); }, _throwAnimationDuration);
}

void NippleMinigame::NightFinishingAnimations() const {
    _bedRoomPerson->AddAnim("1_NipleThrow", true, false);
    // The four clips twice over make eight, ending on "1_Idle".
    _bedRoomPerson->AddAnim(Repeated({"1_Like", "1_MusicListen", "1_Sipping", "1_Idle"}, 2), false);
}

void NippleMinigame::DayFinishingAnimations() const {
    _bedRoomPerson->AddAnim(Clips{"1_NipleThrow", "1_Sipping", "1_Idle"}, true);
}

}  // namespace nursery::bedroom
