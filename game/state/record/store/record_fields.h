#pragma once

#include <fmt/core.h>

#include "game/state/record/progress.h"

// The shape of a saved game: which fields are stored, under which names and in which order.

#define FIELD(name) visit(#name, record.name)
#define FIELD_OF_EACH_BABY(name) \
    for (const Babyes baby : kBabiesBySlot) visit(#name + EnumName(baby), record.name[baby])

namespace nursery {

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

inline std::string ElementName(const GameRecord&) {
    return "Game";
}

void VisitFields(GameRecord& record, auto visit) {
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
    FIELD(eventNotifs);
    FIELD(DateSaveEvent);
    FIELD(seasonPettoro);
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
    FIELD(isOnceTaskToWake);
    FIELD(isFirstLaunch);
    FIELD(isChooseMenuMode);
    FIELD(isCompletedSomeOneTask);
    FIELD(quantityCompletedTasks);
    FIELD(Tasks);
    FIELD(QuantityCtrlBabyesArray);
    FIELD(CompletedTaskControlArray);
    FIELD(ChildTaskControl);
    FIELD(ChildOdejalkaControl);
    FIELD(OccupancyBonusArrays);
    FIELD_OF_EACH_BABY(currentTask);
    FIELD_OF_EACH_BABY(_degreeCrying);
    FIELD_OF_EACH_BABY(savedSteps);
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

inline std::string ElementName(const TutorialRecord&) {
    return "Tutorial";
}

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

void VisitFields(PricesRecord& record, auto visit) {
    for (std::size_t i = 0; i < kGoodsGroups.size(); ++i) {
        visit(fmt::format("sequence_{}Array", kGoodsGroups[i].name), record.groups[i].sequence);
        visit(fmt::format("prc_{}Array", kGoodsGroups[i].name), record.groups[i].prices);
        visit(fmt::format("is_{}Unlocked", kGoodsGroups[i].name), record.groups[i].unlocked);
    }
}

}  // namespace nursery

#undef FIELD
#undef FIELD_OF_EACH_BABY
