/*
 * Brings the older hub to a wanted task by opening it again and again, finishing each other task
 * in the record on the way, and waits for the hub to book one that has been played.
 */
#include "tests/harness/players/older_hub_tasks.h"

#include "game/hub/older/selection_menu_ctrl.h"
#include "game/state/campaign/game_manager.h"
#include "game/state/record/progress.h"

namespace nursery {
namespace {

constexpr int kMostVisits = 60;
constexpr float kScreenClears = 1;

}  // namespace

Babyes TapBabyWithTask(Game& game, TasksNames task) {
    for (int visit = 0; visit < kMostVisits; ++visit) {
        game.Open("NewSelectionMenu");
        game.Wait(kScreenClears);
        // Every third task brings a gift, which the child takes first.
        if (game.IsTarget("Gift/Panel/Box/Ok")) game.Tap("Gift/Panel/Box/Ok");
        // The hub gives a slot, which serves twice: to look the baby up here, and to name its seat
        // for the tap below.
        const int slot = hub::SelectionMenuCtrl::instance->ChildWithTask.at(0);
        const Babyes baby = kBabiesBySlot.at(static_cast<std::size_t>(slot));
        const auto given = static_cast<TasksNames>(Progress::game().GetBabyCurrentTask(baby));
        if (given != task) {
            // Finished in the record without being played, so that a later visit can give another
            // task.
            Progress::game().FinishTypeOfTask_AddScore(baby, given);
            continue;
        }
        game.Tap("Babies/Seat" + std::to_string(slot) + "/Button");
        game.WaitForScene(EnumName(GameManager::instance().CampaignItem().scena));
        return baby;
    }
    game.Stuck("a task " + EnumName(task));
}

void WaitForBooking(Game& game, Babyes baby, const std::vector<int>& history) {
    game.WaitForScene("NewSelectionMenu");
    // Any difference from the old history ends the wait, so take `history` before the task is
    // played.
    game.WaitUntil([&] { return Progress::game().savedSteps[baby] != history; }, "the task to be booked");
}

}  // namespace nursery
