/*
 * On waking, registers the table, starts its music and records the scene as current; `ExitAndWin`
 * marks the need and the task without looking at the controller's step.
 */
#include "game/rooms/bathroom/diapers/view_diapers.h"

#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bathroom/diapers/mollo_controller_diapers.h"
#include "game/state/record/progress.h"

namespace nursery {

void ViewDiapers::Wake() {
    instance = this;
    AudioController::PlayMusic("Kid lounge 2");
    Progress::game().CurentScene = Scenes::Diapers;
}

void ViewDiapers::ExitAndWin() {
    MolloControllerDiapers::SwitchFinishedTasks(Progress::game().ChosenBaby());
    Progress::game().isWinWithoutBonus = true;
}

}  // namespace nursery
