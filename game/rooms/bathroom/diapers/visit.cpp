/*
 * Tells a visit after the bath from a plain change, books its task and stages the campaign's two
 * endings. The ending from the house runs on two timers, one up to the confetti and one up to the
 * way home. The scripted ending speaks, raises the cloud and then blinks a button of the top
 * panel.
 */
#include "game/rooms/bathroom/diapers/visit.h"

#include "engine/core/random.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bathroom/diapers/mollo_controller_diapers.h"
#include "game/rooms/bathroom/diapers/view_diapers.h"
#include "game/state/campaign/game_manager.h"
#include "game/state/clouds/cloud.h"
#include "game/state/coins/score_panel_and_purshase.h"
#include "game/state/panels/older/top_panel.h"
#include "game/state/record/progress.h"
#include "game/state/room/pause_wiring.h"
#include "game/state/utils/my_utils.h"

namespace nursery::diapers {
namespace {

constexpr float kConfettiDelay = 1;
constexpr float kConfettiSeconds = 3;
constexpr float kBlinkDelay = 1;
constexpr std::array<std::string_view, 3> kPraise{"tg-110", "tg-111", "tg-112"};

void Celebrate() {
    MolloControllerDiapers::SwitchFinishedTasks(Progress::game().ChosenBaby());
    ViewDiapers::instance->pfxConfettiFinish->SetActive(true);
    AudioController::PlaySound("tadam6");
    // Together with the one-second wait in `CelebrateAndLeave`, the child goes home about four
    // seconds after the visit ends.
    MyUtils::StartTimer(kConfettiSeconds, Bind(ViewDiapers::instance, [] { GoHome(); }));
}

}  // namespace

bool IsAfterBath() {
    return Progress::game().preScene == Scenes::BathsRoom;
}

void ReportTask(Babyes baby) {
    if (!IsBaby(baby)) return;
    constexpr TasksNames kChange = TasksNames::TG_Change_the_diaper;
    // Only a saved step equal to the diaper change books a change; with anything else saved, the
    // visit is booked as the bath.
    const bool isChange = Progress::game().GetSavedStepByBabyType(baby, 0) == static_cast<int>(kChange);
    Progress::game().FinishTypeOfTask_AddScore(baby, isChange ? kChange : TasksNames::TG_Preform_swimming);
}

void CelebrateAndLeave() {
    ScorePanelAndPurshase::instance->HidePanel();
    MyUtils::StartTimer(kConfettiDelay, Bind(ViewDiapers::instance, [] { Celebrate(); }));
}

void PointToNextRoom() {
    const Scenes next = GameManager::instance().NextScenesCampaign();
    // Only these two rooms have a voice line. For another room the cloud and the blinking button
    // still point the way.
    if (next == Scenes::Kitchen) AudioController::PlaySound({Random::Pick(kPraise), "tg-113"}, StreamGroup::VOICE);
    if (next == Scenes::Bedroom) AudioController::PlaySound({"tg-117", "tg-94"}, StreamGroup::VOICE);
    Cloud::ShowCloud().Raise(true, "Game" + EnumName(next));
    const auto blink = [next] { TopPanel::instance->BlickButton(MyUtils::TopPanelToNumber(next)); };
    MyUtils::StartTimer(kBlinkDelay, Bind(TopPanel::instance, blink));
}

}  // namespace nursery::diapers
