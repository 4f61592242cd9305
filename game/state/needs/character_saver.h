#pragma once

#include <vector>

#include "game/state/needs/task.h"
#include "game/state/record/babyes.h"

namespace nursery {

/// Tells the house who has come back, and from where. It lasts for this run only.
struct CharacterSaver {
    /// The baby whose need was last marked as satisfied or not.
    static inline Babyes prevBaby = Babyes::None;
    /// The tasks of the room zone that a baby was last put into.
    static inline std::vector<Task> _lastTasks;

    static void SetCompletedTasks(std::vector<Task> lastCompletedTasks) { _lastTasks = std::move(lastCompletedTasks); }
};

}  // namespace nursery
