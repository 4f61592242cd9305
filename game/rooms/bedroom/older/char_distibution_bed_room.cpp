/*
 * Switches on the chosen baby's figure, switches the others off, and gives the view that figure's
 * controller, skeleton and button. The room's waking sets this off, and the public switch can
 * repeat it for another baby. A value that is not a baby changes nothing.
 */
#include "game/rooms/bedroom/older/char_distibution_bed_room.h"

#include "game/rooms/bedroom/older/bedroom_view.h"
#include "game/state/record/progress.h"

namespace nursery::bedroom {
namespace {

constexpr int kWakeTask = 6;

}  // namespace

void CharDistibutionBedRoom::Wake() {
    // A record without a baby of the six gets Tiba, rather than an empty cradle.
    SwitchBabies(Progress::game().ChosenBaby());
}

// Runs after Wake, so the flag is clear at the start even when test mode has just booked a task.
void CharDistibutionBedRoom::Start() {
    Progress::game().isCompletedSomeOneTask = false;
}

void CharDistibutionBedRoom::SwitchBabies(Babyes baby) {
    if (!IsBaby(baby)) return;
    const auto slot = static_cast<int>(SlotOf(baby));
    if (isTestMode) {
        const std::vector<int>& steps = Progress::game().savedSteps[baby];
        // The check for emptiness comes first, as front() needs an element; a baby without saved
        // steps is booked as put to sleep.
        const bool wakes = !steps.empty() && steps.front() == kWakeTask;
        Progress::game().FinishTypeOfTask_AddScore(baby, wakes ? TasksNames::TG_To_wake : TasksNames::TG_Put_to_sleep);
    }
    for (int each = 0; each < std::ssize(objCharsMain); ++each) objCharsMain[each]->SetActive(each == slot);
    SceneObject& rig = *objCharsMain[slot];
    BedroomView& view = *BedroomView::instance;
    view.molloControllerBedroom = rig.Get<MolloControllerBedroom>();
    view.animMollo = rig.Get<Skeleton>();
    ButtonCollider& takeBack = rig.Child(0).Get<ButtonCollider>();
    view.btnSpitOutNipple = takeBack;
    view.TakeNippleButton(takeBack);
    // Comes after animMollo is set, because the blankets are tucked in with the skeleton of the
    // baby now shown.
    for (const auto& blanket : view.odijalkos) TuckIn(*view.animMollo, *blanket);
}

}  // namespace nursery::bedroom
