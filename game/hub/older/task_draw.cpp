/*
 * Walks the task values from the diaper change to the sleep task and keeps those missing from
 * `taken`, so duplicates or unknown values there are harmless.
 */
#include "game/hub/older/task_draw.h"

#include <algorithm>

#include "game/state/record/game_enums.h"

namespace nursery::hub {

std::vector<int> TasksNotIn(const std::vector<int>& taken) {
    std::vector<int> tasks;
    for (int task = static_cast<int>(TasksNames::TG_Change_the_diaper);
         task <= static_cast<int>(TasksNames::TG_Put_to_sleep); ++task) {
        if (std::ranges::find(taken, task) == taken.end()) tasks.push_back(task);
    }
    return tasks;
}

}  // namespace nursery::hub
