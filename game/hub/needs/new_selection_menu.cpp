/*
 * Settles the needs at the start of a visit. It draws how many babies shall have one, sets aside a
 * baby whose need was served, and sorts the rest by their stored needs. Babies then move between
 * the two lists until the count fits, each move also updating the stored need. Only after that are
 * the clouds filled and listeners told.
 */
#include "game/hub/needs/new_selection_menu.h"

#include <array>

#include "engine/core/random.h"
#include "framework/services/audio/audio_controller.h"
#include "game/state/needs/baby_need_controller.h"
#include "game/state/record/progress.h"

namespace nursery::hub {

namespace {

constexpr std::string_view kMusic = "Kid lounge 4";

/// The number of needs stays below the number of babies less these.
constexpr int kBabiesSpared = 2;

// Two tasks share the Eat picture and two share Sleep, so the picture alone does not tell the
// task; clouds are given both.
constexpr std::array<std::pair<Task, NeedsInCloud>, 7> _cloudNeed{{
    {Task::Diapers, NeedsInCloud::Diapers},
    {Task::BathRoom, NeedsInCloud::BathRoom},
    {Task::BedoomNight, NeedsInCloud::Sleep},
    {Task::GameRoom, NeedsInCloud::Play},
    {Task::KitchenBottle, NeedsInCloud::Eat},
    {Task::KitchenPorrige, NeedsInCloud::Eat},
    {Task::BedRoomDay, NeedsInCloud::Sleep},
}};

// The source list must not be empty. The baby is copied into the other list before it is erased
// from this one.
Babyes MoveAnyBaby(NewSelectionMenu::BabyList& from, NewSelectionMenu::BabyList& to) {
    const auto baby = to.emplace_back(Random::Pick(from));
    std::erase(from, baby);
    return baby->_babyesType;
}

}  // namespace

NeedsInCloud NewSelectionMenu::FindNeedInCloud(Task task) {
    const auto entry = std::ranges::find(_cloudNeed, task, &std::pair<Task, NeedsInCloud>::first);
    return entry == _cloudNeed.end() ? NeedsInCloud::None : entry->second;
}

void NewSelectionMenu::Start() {
    // The upper bound is excluded: with five babies and a minimum of 1 this draws from 1 to 2. The
    // count is taken before a served baby is removed.
    _countCharacterWithTask = Random::Range(_minCharactersWithTask, static_cast<int>(_babies.size()) - kBabiesSpared);
    _score = CheckNeedSatisfied();
    CheckCurrentTasks();
    while (std::ssize(_babiesWithTask) > _countCharacterWithTask) ResetTask();
    while (std::ssize(_babiesWithTask) < _countCharacterWithTask) GenerateRandomTask();
    IntCloud();
    if (_score) VideoFor2xPanel();
    Progress::game().CurentScene = Scenes::NewSelectionMenu;
    OnCompleteLevel.Raise();
    if (!AudioController::IsSoundPlaying(kMusic)) AudioController::PlayMusic(kMusic);
}

bool NewSelectionMenu::CheckNeedSatisfied() {
    for (const auto& baby : _babies) {
        if (!BabyNeedController::GetNeedSatisfied(baby->_babyesType)) continue;
        BabyNeedController::SetNeedSatisfied(baby->_babyesType, false);
        _babyNeedSatisfiedComplete = baby;
    }
    if (!_babyNeedSatisfiedComplete) return false;
    // Erased only after the loop, which would otherwise be walking a changing list. If several
    // babies were served, all flags are cleared but just the last baby is left out.
    std::erase(_babies, _babyNeedSatisfiedComplete);
    BabyNeedController::SetNeed(_babyNeedSatisfiedComplete->_babyesType, Task::None);
    return true;
}

void NewSelectionMenu::CheckCurrentTasks() {
    for (const auto& baby : _babies) {
        const bool hasNeed = BabyNeedController::GetNeed(baby->_babyesType) != Task::None;
        (hasNeed ? _babiesWithTask : _babiesWithoutTask).push_back(baby);
    }
}

void NewSelectionMenu::ResetTask() {
    BabyNeedController::SetNeed(MoveAnyBaby(_babiesWithTask, _babiesWithoutTask), Task::None);
}

void NewSelectionMenu::GenerateRandomTask() {
    // The draw, 0 to 6, is cast straight to Task and is not a row of the table, so the seven tasks
    // must have exactly those values.
    const auto need = static_cast<Task>(Random::Index(_cloudNeed.size()));
    BabyNeedController::SetNeed(MoveAnyBaby(_babiesWithoutTask, _babiesWithTask), need);
}

void NewSelectionMenu::IntCloud() {
    for (const auto& baby : _babiesWithTask) {
        const Task need = BabyNeedController::GetNeed(baby->_babyesType);
        baby->SetNeed(FindNeedInCloud(need), need);
    }
}

}  // namespace nursery::hub
