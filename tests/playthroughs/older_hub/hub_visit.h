#pragma once

#include <string>
#include <vector>

#include "game/hub/older/selection_menu_ctrl.h"
#include "game/state/record/progress.h"
#include "tests/harness/older_rooms.h"
#include "tests/harness/players/older_hub_tasks.h"

namespace nursery::hub {

inline constexpr char kOlderHub[] = "NewSelectionMenu";

inline std::string SeatOf(int slot) {
    return "Babies/Seat" + std::to_string(slot);
}

inline std::string ButtonOf(int slot) {
    return SeatOf(slot) + "/Button";
}

inline const std::vector<int>& BabiesWithTask() {
    return SelectionMenuCtrl::instance->ChildWithTask;
}

/// Comes into the hub, and waits for the screen to clear, after which its buttons take touches.
inline void Visit(Game& game) {
    game.Open(kOlderHub);
    game.Wait(1);
}

/// Books the task of the baby in that slot as its room does when the child has played it to the end.
inline void FinishTaskOf(int slot) {
    const Babyes baby = kBabiesBySlot.at(static_cast<std::size_t>(slot));
    GameRecord& game = Progress::game();
    game.FinishTypeOfTask_AddScore(baby, static_cast<TasksNames>(game.GetBabyCurrentTask(baby)));
}

inline bool IsPraising(const Game& game) {
    for (int phrase = 10; phrase <= 13; ++phrase) {
        if (game.IsPlaying("uv-mh-" + std::to_string(phrase))) return true;
    }
    return false;
}

}  // namespace nursery::hub
