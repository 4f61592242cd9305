/*
 * Seats the chosen baby when the scene starts. Start clears the flag for a completed task and
 * passes the baby to SwitchBabies, which may book the meal and then turns the baby into a slot, by
 * which the rig and the mouth are found.
 */
#include "game/rooms/kitchen/older/char_distibution_kitchen.h"

#include "game/rooms/common/napkin/salfetka_move.h"
#include "game/rooms/kitchen/older/mollo_controller_kitchen.h"
#include "game/rooms/kitchen/older/plate_manager.h"
#include "game/state/record/progress.h"

namespace nursery::kitchen {

void CharDistibutionKitchen::Start() {
    Progress::game().isCompletedSomeOneTask = false;
    SwitchBabies(Progress::game().ChosenBaby());
}

void CharDistibutionKitchen::SwitchBabies(Babyes baby) const {
    // Comes first because everything below, the booking included, counts on a real baby.
    if (!IsBaby(baby)) return;
    if (isTestMode) {
        GameRecord& game = Progress::game();
        // Only a saved first step equal to the bottle task books the bottle; any other value books
        // the porridge.
        const bool wasBottle = game.GetSavedStepByBabyType(baby, 0) == static_cast<int>(TasksNames::TG_Feed_a_bottle);
        game.FinishTypeOfTask_AddScore(baby, wasBottle ? TasksNames::TG_Feed_a_bottle : TasksNames::TG_Feed_with_pap);
    }
    CharMainDistributionScripts(SlotOf(baby));
}

void CharDistibutionKitchen::CharMainDistributionScripts(std::size_t slot) const {
    SceneObject& rig = *objCharsMain.at(slot);
    rig.SetActive(true);
    // The plate and the napkin must have set their instances before this runs.
    PlateManager::instance->Mouth = objMouth.at(slot);
    SalfetkaMove::instanse->BoxGom = rig.Get<MolloControllerKitchen>().gam->Get<Collider2D>();
}

}  // namespace nursery::kitchen
