/*
 * Lists the stored fields of each record once, for writing and reading alike. The XML code calls
 * `VisitFields` with a visitor: on writing it adds elements in the order given, on reading it
 * looks them up by name, so the order matters only to the text. `FIELD` stores a member under its
 * own name, so renaming a member cuts it off from its saved value. The `ElementName` overloads
 * name a record's root or, for an event, its item in a list.
 */
#pragma once

#include "game/state/record/progress.h"

// The shape of a saved game: which fields are stored, under which names and in which order.

#define FIELD(name) visit(#name, record.name)

namespace nursery {

/// A value kept for each baby is stored as six fields, one under each of these names, in slot order.
template <class T>
void VisitEachBaby(auto& visit, PerBaby<T>& values, const std::array<const char*, kBabyCount>& names) {
    // Slot 1 of `currentTask`, for example, goes under `currentTaskKitty`. Names in another order
    // would give one baby's saved value to another.
    for (std::size_t slot = 0; slot < kBabyCount; ++slot) visit(names[slot], values.slots[slot]);
}

// Names the items of `eventNotifs`. `Read` takes list items by position and does not check this
// name.
inline std::string ElementName(const EventNotif&) {
    return "EventNotif";
}

void VisitFields(EventNotif& record, auto visit) {
    FIELD(NameNotif);
    FIELD(Id);
    FIELD(isEventContinue);
    FIELD(isStart);
    FIELD(isEventEveryDay);
    FIELD(ShowNotifHour);
    FIELD(ScenesNeed);
    FIELD(SeasonNeed);
    FIELD(DateEnd);
    FIELD(NameIcon);
}

// `Deserialize` refuses a text whose root has another name, so changing this makes a saved game
// start afresh.
inline std::string ElementName(const GameRecord&) {
    return "Game";
}

// The game record's fields fill two functions; `VisitFields` calls them in turn.

void VisitScenesRoomsAndCoins(GameRecord& record, auto& visit) {
    FIELD(CurentCampaignStep);
    FIELD(CurentCampaignStepOnScene);
    FIELD(season);
    FIELD(preScene);
    FIELD(CurentScene);
    FIELD(typeGame);
    FIELD(IndicatorVivacity);
    FIELD(MolloStanBedRoom);
    FIELD(Bedcover);
    FIELD(BibName);
    FIELD(IndicatorSatiety);
    FIELD(ISResetProgres);
    FIELD(isActiveAllgame);
    FIELD(isActivePettoro);
    // Empty by default, so a loaded list has exactly the stored events.
    FIELD(eventNotifs);
    FIELD(DateSaveEvent);
    FIELD(seasonPettoro);
    // Without an event no element is written, and on loading the new record's empty value stands.
    FIELD(NextEvent);
    FIELD(newDay);
    FIELD(ChoosedBabyes);
    FIELD(ChoosedTask);
    FIELD(isWinWithoutBonus);
    FIELD(Score_Global);
    FIELD(Score_Task);
    FIELD(Score_Bonus);
    FIELD(PriceWathcedVideoForGoods);
    FIELD(PriceForTG_To_wake);
    FIELD(PriceForTG_Change_the_diaper);
    FIELD(PriceForTG_Feed_a_bottle);
    FIELD(PriceForTG_To_play);
    FIELD(PriceForTG_Feed_with_pap);
    FIELD(PriceForTG_Preform_swimming);
    FIELD(PriceForTG_Put_to_sleep);
}

void VisitTasksAndRows(GameRecord& record, auto& visit) {
    FIELD(isOnceTaskToWake);
    FIELD(isFirstLaunch);
    FIELD(isChooseMenuMode);
    FIELD(isCompletedSomeOneTask);
    FIELD(quantityCompletedTasks);
    // Six items by default: a save with four replaces items 0 to 3, while 4 and 5 keep 0.
    FIELD(Tasks);
    FIELD(QuantityCtrlBabyesArray);
    FIELD(CompletedTaskControlArray);
    FIELD(ChildTaskControl);
    FIELD(ChildOdejalkaControl);
    FIELD(OccupancyBonusArrays);
    VisitEachBaby(visit, record.currentTask,
                  {"currentTaskPuppy", "currentTaskKitty", "currentTaskTiba", "currentTaskPanda", "currentTaskGiraffe",
                   "currentTaskUnicorn"});
    VisitEachBaby(visit, record._degreeCrying,
                  {"_degreeCryingPuppy", "_degreeCryingKitty", "_degreeCryingTiba", "_degreeCryingPanda",
                   "_degreeCryingGiraffe", "_degreeCryingUnicorn"});
    // Each baby's history is a list of its own, never shorter than `kHistoryLength` after loading.
    VisitEachBaby(visit, record.savedSteps,
                  {"savedStepsPuppy", "savedStepsKitty", "savedStepsTiba", "savedStepsPanda", "savedStepsGiraffe",
                   "savedStepsUnicorn"});
    FIELD(KitchenMGCounter_Porridge);
    FIELD(KitchenMGCounter_Bottle);
    FIELD(BathsRoomMGCounter);
    FIELD(GameRoomMGCounter);
    FIELD(BedroomMGCounter_Day);
    FIELD(BedroomMGCounter_Night);
    FIELD(_isRandomForArrays_Night);
    FIELD(_isRandomForArrays_Day);
    FIELD(_isRandomForArrays_Porrige);
    FIELD(_isRandomForArrays_Bottle);
    FIELD(_isRandomForArrays_BathRoom);
    FIELD(_isRandomForArrays_GameRoom);
}

// Takes the visitor by value because callers pass a temporary lambda, while the helpers need a
// named one to bind `auto&`. Neither helper visits `lastMinigameIndex`, so a load sets it back to
// its default.
void VisitFields(GameRecord& record, auto visit) {
    VisitScenesRoomsAndCoins(record, visit);
    VisitTasksAndRows(record, visit);
}

inline std::string ElementName(const TutorialRecord&) {
    return "Tutorial";
}

// A save that lacks one of these elements leaves that field at its default, so a field can be
// added without converting old saves.
void VisitFields(TutorialRecord& record, auto visit) {
    FIELD(delayTutorial);
    FIELD(isTutorialsEnable);
    FIELD(IsLampTutorial);
    FIELD(IsNippleButtonTutorial_Night);
    FIELD(IsBlanketButtonTutorial_Night);
    FIELD(IsMobileButtonTutorial_Night);
    FIELD(IsSharmankaButtonTutorial_Night);
    FIELD(IsNippleButtonTutorial_Day);
    FIELD(IsBlanketButtonTutorial_Day);
    FIELD(IsMobileButtonTutorial_Day);
    FIELD(IsSharmankaButtonTutorial_Day);
    FIELD(IsMobilTutorial);
    FIELD(IsTutorialOdialko);
    FIELD(IsTutorialOdialkoPanel);
    FIELD(IsSharmankaTutorial);
    FIELD(IsArrowTutorial);
    FIELD(IsPuzzleTutorial);
    FIELD(IsRattleTutorial);
    FIELD(IsMusicBoxGameroomTutorial);
    FIELD(IsTowerBlockTutorial);
    FIELD(IsTutorialBathShapmoo);
    FIELD(IsTutorialTowel);
    FIELD(IsTutorialPistol);
    FIELD(IsDiapersTutorial);
    FIELD(IsBootleTutorial);
    FIELD(IsBlenderTutorial);
    FIELD(IsPlateTutorial);
    FIELD(IsNipleSound);
    FIELD(IsBibSound);
    FIELD(IsPiramidSound);
    FIELD(IsPlateSound);
    FIELD(IsShowerSound);
    FIELD(IsWashclothSound);
    FIELD(IsCradleSound);
}

inline std::string ElementName(const MolloRecord&) {
    return "Mollo";
}

void VisitFields(MolloRecord& record, auto visit) {
    FIELD(OnClothes);
    FIELD(HClothes);
    FIELD(TClothes);
    FIELD(GClothes);
    FIELD(WeaponL);
    FIELD(Tail);
    FIELD(Shoes);
    FIELD(BClothes);
}

inline std::string ElementName(const PricesRecord&) {
    return "Prices";
}

// Visits 54 lists, three for each of 18 rows, starting with `sequence_BlanketArray`. `groups[i]`
// must belong to row i. Rows may still move in the table, since the defaults follow its order and
// reading goes by name.
void VisitFields(PricesRecord& record, auto visit) {
    for (std::size_t i = 0; i < kGoodsGroups.size(); ++i) {
        visit(kGoodsGroups[i].sequenceField, record.groups[i].sequence);
        visit(kGoodsGroups[i].pricesField, record.groups[i].prices);
        visit(kGoodsGroups[i].unlockedField, record.groups[i].unlocked);
    }
}

}  // namespace nursery

#undef FIELD
