/*
 * Runs a bath from waking to its last step. BeginVisit() sets up the minigames and the wish cloud
 * over the first frames, and only then starts StartNextMinigame(), which sets the baby idling,
 * saves the resume point and opens the next turn.
 */
#include "game/rooms/bathroom/bathroom_controller.h"

#include <utility>

#include "game/rooms/bathroom/bathroom_rows.h"
#include "game/state/campaign/game_manager.h"
#include "game/state/record/progress.h"

namespace nursery::bathroom {
namespace {

constexpr float kBreathSeconds = 0.4f;
constexpr float kIdleDelay = 0.4f;

}  // namespace

void BathroomController::Wake() {
    instance = this;
    _bathroomGamesSelectionPanel->Initialize(true);
    RoomController::Wake();
}

void BathroomController::Start() {
    ResumeVisit();
    StartRoutine(BeginVisit());
}

Routine BathroomController::BeginVisit() {
    co_await NextFrame();
    InitalizeMinigames();
    InitializeWishCloud();
    for (const auto& minigame : _availableMinigames) {
        minigame->OnAllowMinigameSelection += Bind(this, &BathroomController::AllowMinigameSelection);
    }
    CheckCompletedMinigames();
    co_await NextFrame();
    StartRoutine(StartNextMinigame());
}

const VisitRows& BathroomController::Rows() const {
    return arrBathsRoomSequence;
}

Routine BathroomController::StartNextMinigame() {
    co_await Seconds(kBreathSeconds);
    _selectedBaby->PlayIdleSequence(kIdleDelay);
    GameManager::instance().SetCampaignGame(_currentGameIndex);
    SaveResumePoint();
    if (_currentGameIndex < std::ssize(_availableMinigames)) {
        // The row is drawn, if at all, before the visit's first turn, so later steps of the same
        // visit don't ask for another.
        if (std::exchange(_isFirstStep, false)) Rows().DrawOnceUsedUp();
        ProtectionArrayLengthOutside().BeginMinigameSelection();
    }
    ++_counterForGameIndex;
}

// The first saved step alone decides: an empty list, or any other first step, counts as the bath.
TasksNames BathroomController::FinishedTask(Babyes baby) const {
    const std::vector<int>& steps = Progress::game().savedSteps[baby];
    const bool isDiaper = !steps.empty() && steps.front() == static_cast<int>(TasksNames::TG_Change_the_diaper);
    return isDiaper ? TasksNames::TG_Change_the_diaper : TasksNames::TG_Preform_swimming;
}

}  // namespace nursery::bathroom
