#pragma once

#include <optional>

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/scene/job_handle.h"

namespace nursery {

class Component;

/// Runs the routines and timed invokes of all components. Game code goes through `Component`.
class Jobs {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static InvokeHandle Schedule(Component& owner, Action action, float delay, std::optional<float> period);

    /// Cancels the owner's invokes of that action, or all of them for an empty action.
    static void CancelInvokes(const Component& owner, const Action& action);
    static bool IsInvoking(const Component& owner, const Action& action);

    static void RunInvokes();
    static void RunRoutines(RoutinePhase phase);
};

}  // namespace nursery
