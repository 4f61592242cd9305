/*
 * On start, switches on the chosen baby's object and hands its dirt spot to the napkin, leaving
 * the other babies' objects as the scene set them.
 */
#include "game/rooms/bathroom/diapers/scene/char_distibution_diapers.h"

#include "game/rooms/bathroom/diapers/visit.h"
#include "game/rooms/common/napkin/salfetka_move.h"
#include "game/state/record/progress.h"

namespace nursery {

void CharDistibutionDiapers::Start() {
    Progress::game().isCompletedSomeOneTask = false;
    SwitchBabies(Progress::game().ChosenBaby());
}

void CharDistibutionDiapers::SwitchBabies(Babyes baby) const {
    if (!IsBaby(baby)) return;
    if (isTestMode) diapers::ReportTask(baby);
    CharMainDistributionScripts(SlotOf(baby));
}

void CharDistibutionDiapers::CharMainDistributionScripts(std::size_t slot) const {
    SceneObject& baby = *objCharsMain.at(slot);
    baby.SetActive(true);
    // The napkin's `instanse` must be set by now, and the baby must have a child of this name.
    SalfetkaMove::instanse->BoxGom = baby[SalfetkaMove::kBodyDirt].Get<Collider2D>();
}

}  // namespace nursery
