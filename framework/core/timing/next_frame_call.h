#pragma once

#include "engine/core/callback.h"
#include "framework/core/agents/agent_object.h"

namespace nursery {

/// Runs actions once, in order, on the main thread in the next frame. One that fails is logged and the rest still run.
/// This is how other threads hand work over: they may call `Add`, `AddOneTimeCall` and `Contains`, with an action that
/// is `Unowned` or was bound on the main thread.
class NextFrameCall final : public AgentObject<NextFrameCall> {
public:
    static void Add(Action action);
    /// Adds nothing while an equal action waits.
    static void AddOneTimeCall(Action action);
    static bool Contains(const Action& action);

    /// Queues one save of the preferences, however often it is called.
    static void SavePrefs();

private:
    void Update() override;
};

}  // namespace nursery
