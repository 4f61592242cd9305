#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/state/record/babyes.h"
#include "game/state/record/event_notif.h"
#include "game/state/record/goods_groups.h"
#include "game/state/record/mollo_stan.h"

namespace nursery {

/// A saved number may be anything, so it goes through here to become an index: out of range means the first.
constexpr int IndexOrDefault(int stored, std::size_t count) {
    return stored >= 0 && static_cast<std::size_t>(stored) < count ? stored : 0;
}

/// What the hubs and the rooms share: `Progress::game()`. No array is ever shorter than it is here.
struct GameRecord {
    static constexpr int kTaskPrice = 10;
    static constexpr int kHistoryLength = 3;
    /// In `ChildTaskControl`.
    static constexpr int kAsleep = 2;

    // Where the child is.
    int CurentCampaignStep = 0;
    int CurentCampaignStepOnScene = 0;
    Season season = Season::Day;
    Scenes preScene = Scenes::Bedroom;
    Scenes CurentScene = Scenes::None;
    TypeGame typeGame = TypeGame::Campaign;

    // What the rooms remember.
    float IndicatorVivacity = 0;
    MolloStan MolloStanBedRoom = MolloStan::Sleep;
    int Bedcover = 0;           ///< Read it through `IndexOrDefault`.
    std::string BibName = "1";  ///< Read it through `BibIndex`.
    float IndicatorSatiety = 0;
    bool ISResetProgres = false;
    bool isActiveAllgame = false;

    // The timed events.
    bool isActivePettoro = false;
    std::vector<EventNotif> eventNotifs;
    int DateSaveEvent = -1;
    Season seasonPettoro = Season::None;
    std::optional<EventNotif> NextEvent;
    bool newDay = false;

    Babyes ChoosedBabyes = Babyes::Tiba;  ///< Read it through `ChosenBaby`.
    TasksNames ChoosedTask = TasksNames::TG_To_wake;
    bool isWinWithoutBonus = false;

    // Coins.
    int Score_Global = 50;  ///< The balance. Change it through `AddCoins`.
    int Score_Task = 0;     ///< The reward of the last finished task.
    int Score_Bonus = 0;    ///< What the hub's counter is still to add.
    int PriceWathcedVideoForGoods = 20;
    int PriceForTG_To_wake = kTaskPrice;
    int PriceForTG_Change_the_diaper = kTaskPrice;
    int PriceForTG_Feed_a_bottle = kTaskPrice;
    int PriceForTG_To_play = kTaskPrice;
    int PriceForTG_Feed_with_pap = kTaskPrice;
    int PriceForTG_Preform_swimming = kTaskPrice;
    int PriceForTG_Put_to_sleep = kTaskPrice;

    // The older hub's books. The arrays of six are indexed by `SlotOf`.
    bool isOnceTaskToWake = false;
    bool isFirstLaunch = true;
    bool isChooseMenuMode = true;
    bool isCompletedSomeOneTask = false;
    int quantityCompletedTasks = 0;  ///< Runs 0, 1, 2, 0.
    std::vector<int> Tasks = std::vector<int>(kBabyCount);
    std::vector<int> QuantityCtrlBabyesArray = std::vector<int>(kBabyCount);    ///< Tasks finished while it slept.
    std::vector<int> CompletedTaskControlArray = std::vector<int>(kBabyCount);  ///< 0 while a task awaits its pay.
    std::vector<int> ChildTaskControl = std::vector<int>(kBabyCount);           ///< 0 free, or `kAsleep`.
    std::vector<int> ChildOdejalkaControl = std::vector<int>(kBabyCount);       ///< The baby's blanket.
    std::vector<int> OccupancyBonusArrays = std::vector<int>(kGoodsGroups.size());
    PerBaby<int> currentTask;
    PerBaby<int> _degreeCrying{{20, 10, 30, 30, 40, 20}};  ///< The chance of crying, in percent.
    /// The baby's tasks, newest first.
    PerBaby<std::vector<int>> savedSteps = PerBaby<std::vector<int>>::All(std::vector<int>(kHistoryLength));

    // The row of each room's table that the next visit plays, and whether rows are drawn by now; see `VisitRows`.
    int KitchenMGCounter_Porridge = 0;
    int KitchenMGCounter_Bottle = 0;
    int BathsRoomMGCounter = 0;
    int GameRoomMGCounter = 0;
    int BedroomMGCounter_Day = 0;
    int BedroomMGCounter_Night = 0;
    bool _isRandomForArrays_Night = false;
    bool _isRandomForArrays_Day = false;
    bool _isRandomForArrays_Porrige = false;
    bool _isRandomForArrays_Bottle = false;
    bool _isRandomForArrays_BathRoom = false;
    bool _isRandomForArrays_GameRoom = false;

    /// `ChoosedBabyes`, or Tiba when that is no baby.
    Babyes ChosenBaby() const { return IsBaby(ChoosedBabyes) ? ChoosedBabyes : Babyes::Tiba; }
    /// The bib that `BibName` counts from 1; the first when it names none.
    int BibIndex() const;
    /// The balance stops at the limits of its type.
    void AddCoins(int coins);

    // One baby's values. For what is no baby, a getter reads Unicorn's and a setter does nothing, unless noted.

    /// The resume point: where the baby had got to in the room it was last in. It lasts for this run only.
    int GetLastMinigameIndexByType(Babyes typeOfBaby) const { return lastMinigameIndex[typeOfBaby]; }
    void SetLastMinigameIndexByType(Babyes typeOfBaby, int valueToSet);
    /// Always one of the blankets that exist.
    int GetBlanketByType(Babyes typeOfBaby) const;
    /// Answers the index. For no baby it writes Unicorn's.
    int SetBlanketByType(Babyes typeOfBaby, int blanketIndex);
    /// -1 for no baby.
    int GetBabyCurrentTask(Babyes typeOfBaby) const { return IsBaby(typeOfBaby) ? currentTask[typeOfBaby] : -1; }
    void SetBabyCurrentTask(Babyes typeOfBaby, int valueToSet);
    int GetSavedStepByBabyType(Babyes typeOfBaby, int stepIndex) const;
    void SetSavedStepByBabyType(Babyes typeOfBaby, int stepIndex, int valueToSet);
    void SetChildTask(Babyes typeOfBaby, int valueToSet);
    void SetCompletedTaskControlArray(Babyes typeOfBaby, int valueToSet);

    /// Books the task as done and puts its price in `Score_Task`. The hub's reward panel pays that out.
    void FinishTypeOfTask_AddScore(Babyes babyes, TasksNames task);
    void FinishTask(Babyes typeOfBaby, bool isBedroomPutToSleep);
    void IncrementForFinish();
    void SavingAndShiftTasks(Babyes typeOfBaby);

    bool operator==(const GameRecord&) const = default;

private:
    std::optional<int> PriceOf(TasksNames task) const;

    PerBaby<int> lastMinigameIndex;
};

}  // namespace nursery
