/*
 * Drives a care room's visit. Waking picks the baby, which the setup steps then need; the resume
 * point must be read before CheckCompletedMinigames compares against it. From there a loop runs: a
 * step begins a minigame, and its finished event clears the marks and starts the next step. Two
 * numbers track the place: the counter is a column in the visit's row, and the current index is
 * the entry found there.
 */
#include "game/state/room/room_controller.h"

#include "framework/services/audio/audio_controller.h"
#include "game/state/clouds/wish_cloud.h"
#include "game/state/coins/score_panel_and_purshase.h"
#include "game/state/record/progress.h"
#include "game/state/room/babies.h"
#include "game/state/utils/my_utils.h"

namespace nursery {
namespace {

/// Long enough to see that it is full.
constexpr float kGaugeLingers = 0.5f;

}  // namespace

void RoomController::Wake() {
    Progress::game().CurentScene = _scene;
    // Cleared on each entry, since ExitAndWin sets it in the shared record.
    Progress::game().isWinWithoutBonus = false;
    typeGame = Progress::game().typeGame;
    InitSelectedBaby();
}

void RoomController::InitSelectedBaby() {
    Progress::game().isCompletedSomeOneTask = false;
    _selectedBaby = ShowChosenBaby(_babies);
}

void RoomController::ResumeVisit() {
    const int resumePoint = Progress::game().GetLastMinigameIndexByType(_selectedBaby->BabyType());
    // With five minigames in the sequence, a stored 7 from another room starts this visit at 0.
    _currentGameIndex = _counterForGameIndex = IndexOrDefault(resumePoint, _sequenceReadyMinigames.size());
}

void RoomController::InitalizeMinigames() {
    int index = 0;
    // The index is the place in _availableMinigames, which SetMinigamesSelectState also expects;
    // it need not match the place in the sequence.
    for (const auto& minigame : _availableMinigames) minigame->Initialize(*_selectedBaby, index++);
}

void RoomController::InitializeWishCloud() {
    for (const auto& minigame : _availableMinigames) {
        if (typeGame == TypeGame::Campaign) {
            minigame->OnMinigameStarted += Bind(this, &RoomController::MinigameBeginHandler);
            minigame->OnMinigameShown += Bind(this, &RoomController::MinigameShownHandler);
        }
        // Bound in every mode, because this event is what moves the visit on.
        minigame->OnMinigameFinished += Bind(this, &RoomController::MinigameFinishedHandler);
    }
}

void RoomController::CheckCompletedMinigames() {
    int index = 0;
    // With a resume point of 2, entries 0 and 1 get true and the rest false.
    for (const auto& minigame : _sequenceReadyMinigames) minigame->SetStartGameplay(index++ < _currentGameIndex);
}

void RoomController::SaveResumePoint() const {
    Progress::game().SetLastMinigameIndexByType(_selectedBaby->BabyType(), _currentGameIndex);
}

BaseMiniGame& RoomController::ProtectionArrayLengthOutside() {
    // If the row reads 2, 0, 1 and the counter is 1, the current index becomes 0. An entry beyond
    // the sequence throws from at() below.
    _currentGameIndex = Rows().At(_counterForGameIndex);
    return *_sequenceReadyMinigames.at(static_cast<std::size_t>(_currentGameIndex));
}

void RoomController::MinigameBeginHandler(BaseMiniGame& begunMinigame) {
    if (begunMinigame.MinigameIcon()) _wishCloud->ShowCloud(begunMinigame.MinigameIcon());
}

void RoomController::MinigameShownHandler(BaseMiniGame&) {
    if (_wishCloud->object().IsActiveSelf()) _wishCloud->HideCloud();
}

void RoomController::MinigameFinishedHandler(BaseMiniGame&, bool gameResult) {
    SetMinigamesSelectState(false);
    if (gameResult) {
        // The next step is handed over as the callback, so an override of PlayWinEffect must call
        // it or the visit stops here.
        PlayWinEffect(Bind(this, &RoomController::StartStep));
    } else {
        StartStep();
    }
}

void RoomController::SetMinigamesSelectState(bool interactableState, std::optional<int> minigameIndex) {
    if (minigameIndex) {
        // Throws for an index outside the list.
        _availableMinigames.at(static_cast<std::size_t>(*minigameIndex))->SetButtonSelectedState(interactableState);
        return;
    }
    for (const auto& minigame : _availableMinigames) minigame->SetButtonSelectedState(interactableState);
}

void RoomController::Celebrate(float fanfareVolume) {
    ScorePanelAndPurshase::instance->HidePanel();
    if (indicProgressMinigameMain) {
        // Hidden half a second later, so that the full gauge can be seen.
        MyUtils::StartTimer(kGaugeLingers, Bind(this, [this] { indicProgressMinigameMain->SetActive(false); }));
    }
    pfxConfettiFinish->SetActive(true);
    AudioController::PlaySound("tadam6", StreamGroup::FX, fanfareVolume);
}

void RoomController::ExitAndWin() {
    // A room whose IsRowPlayed answers false keeps its row for the next visit.
    if (IsRowPlayed()) Rows().Advance();
    Progress::game().isWinWithoutBonus = true;
    SwitchFinishedTasks(Progress::game().ChoosedBabyes);
}

void RoomController::SwitchFinishedTasks(Babyes babyes) {
    // A value that is not a baby books nothing, and FinishedTask is not asked.
    if (IsBaby(babyes)) Progress::game().FinishTypeOfTask_AddScore(babyes, FinishedTask(babyes));
}

}  // namespace nursery
