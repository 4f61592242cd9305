/*
 * Updates the save record: scores, and each baby's blanket, tasks and history of steps. Finishing
 * a task runs from FinishTypeOfTask_AddScore into FinishTask, which counts the sleeping babies,
 * shifts the finished baby's history and then marks that baby asleep or not. The task setters
 * ignore a value that is no baby, because SlotOf would send it to the last slot.
 */
#include "game/state/record/game_record.h"

#include <limits>

namespace nursery {
namespace {

constexpr int kTasksPerRound = 3;

int SaturatedSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // Added in 64 bits and then clamped, so the largest int plus 1 stays the largest int instead
    // of overflowing.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace

int GameRecord::BibIndex() const {
    // Names count from 1 and indices from 0: "3" leads to index 2, while unreadable text or a
    // number below 1 leads to index 0.
    const int number = std::max(1, ParseNumber<int>(BibName).value_or(1));
    return IndexOrDefault(number - 1, GoodsCount(GameProductType::Bib));
}

void GameRecord::AddCoins(int coins) {
    Score_Global = SaturatedSum(Score_Global, coins);
}

void GameRecord::SetLastMinigameIndexByType(Babyes typeOfBaby, int valueToSet) {
    if (IsBaby(typeOfBaby)) lastMinigameIndex[typeOfBaby] = valueToSet;
}

int GameRecord::GetBlanketByType(Babyes typeOfBaby) const {
    return IndexOrDefault(ChildOdejalkaControl.at(SlotOf(typeOfBaby)), GoodsCount(GameProductType::Blanket));
}

int GameRecord::SetBlanketByType(Babyes typeOfBaby, int blanketIndex) {
    return ChildOdejalkaControl.at(SlotOf(typeOfBaby)) = blanketIndex;
}

void GameRecord::SetBabyCurrentTask(Babyes typeOfBaby, int valueToSet) {
    if (IsBaby(typeOfBaby)) currentTask[typeOfBaby] = valueToSet;
}

int GameRecord::GetSavedStepByBabyType(Babyes typeOfBaby, int stepIndex) const {
    // The cast makes a negative step huge, so at() throws for it as for a step past the end.
    return savedSteps[typeOfBaby].at(static_cast<std::size_t>(stepIndex));
}

void GameRecord::SetSavedStepByBabyType(Babyes typeOfBaby, int stepIndex, int valueToSet) {
    if (IsBaby(typeOfBaby)) savedSteps[typeOfBaby].at(static_cast<std::size_t>(stepIndex)) = valueToSet;
}

void GameRecord::SetChildTask(Babyes typeOfBaby, int valueToSet) {
    if (IsBaby(typeOfBaby)) ChildTaskControl.at(SlotOf(typeOfBaby)) = valueToSet;
}

void GameRecord::SetCompletedTaskControlArray(Babyes typeOfBaby, int valueToSet) {
    if (IsBaby(typeOfBaby)) CompletedTaskControlArray.at(SlotOf(typeOfBaby)) = valueToSet;
}

void GameRecord::FinishTypeOfTask_AddScore(Babyes babyes, TasksNames task) {
    SetLastMinigameIndexByType(babyes, 0);
    // Runs 0, 1, 2 and returns to 0 on the third finished task.
    quantityCompletedTasks = quantityCompletedTasks < kTasksPerRound - 1 ? quantityCompletedTasks + 1 : 0;
    FinishTask(babyes, task == TasksNames::TG_Put_to_sleep);
    // Replaces the last price instead of adding to it.
    Score_Task = PriceOf(task).value_or(Score_Task);
}

void GameRecord::FinishTask(Babyes typeOfBaby, bool isBedroomPutToSleep) {
    SetCompletedTaskControlArray(typeOfBaby, 0);
    // Comes before SetChildTask, so a baby put to sleep by this task is not counted yet, while one
    // just woken still is.
    IncrementForFinish();
    SavingAndShiftTasks(typeOfBaby);
    SetChildTask(typeOfBaby, isBedroomPutToSleep ? kAsleep : 0);
}

void GameRecord::IncrementForFinish() {
    for (std::size_t slot = 0; slot < kBabyCount; ++slot) {
        int& sleptThrough = QuantityCtrlBabyesArray.at(slot);
        if (ChildTaskControl.at(slot) == kAsleep) sleptThrough = SaturatedSum(sleptThrough, 1);
    }
}

void GameRecord::SavingAndShiftTasks(Babyes typeOfBaby) {
    if (!IsBaby(typeOfBaby)) return;
    std::vector<int>& history = savedSteps[typeOfBaby];
    // The newest step is first, and the shift starts at the oldest end so that no entry is lost
    // before it is copied. With current task 4, {3, 2, 1} becomes {4, 3, 2}.
    history.at(2) = history[1];
    history[1] = history[0];
    const bool hasSlept = history[0] == static_cast<int>(TasksNames::TG_Put_to_sleep);
    // Waking follows sleep whatever the current task: {6, 4, 3} becomes {0, 6, 4}.
    history[0] = hasSlept ? static_cast<int>(TasksNames::TG_To_wake) : currentTask[typeOfBaby];
}

std::optional<int> GameRecord::PriceOf(TasksNames task) const {
    switch (task) {
        case TasksNames::TG_To_wake: return PriceForTG_To_wake;
        case TasksNames::TG_Change_the_diaper: return PriceForTG_Change_the_diaper;
        case TasksNames::TG_Feed_a_bottle: return PriceForTG_Feed_a_bottle;
        case TasksNames::TG_To_play: return PriceForTG_To_play;
        case TasksNames::TG_Feed_with_pap: return PriceForTG_Feed_with_pap;
        case TasksNames::TG_Preform_swimming: return PriceForTG_Preform_swimming;
        case TasksNames::TG_Put_to_sleep: return PriceForTG_Put_to_sleep;
    }
    return std::nullopt;
}

}  // namespace nursery
