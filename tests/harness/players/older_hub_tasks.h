#pragma once

#include <vector>

#include "game/state/record/babyes.h"
#include "game/state/record/game_enums.h"
#include "tests/harness/game.h"

namespace nursery {

/// Comes into the older hub until the baby that it gives a task has that one, counting any other task as done, and
/// then taps that baby, which goes to the room. Answers the baby.
Babyes TapBabyWithTask(Game& game, TasksNames task);

/// Whether the hub's gift is open.
inline bool IsGiftShown(const Game& game) {
    return game.IsActive("Gift/Panel");
}

/// Waits until the hub is back, with a task of the baby booked since `history` was its history of tasks.
void WaitForBooking(Game& game, Babyes baby, const std::vector<int>& history);

}  // namespace nursery
