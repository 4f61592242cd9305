#pragma once

#include <functional>

#include "engine/core/routine.h"
#include "framework/core/agents/agent_object.h"

namespace nursery {

/// Hosts routines that belong to no component: for the whole run, or until the active scene is unloaded.
class CoroutineHandler final : public AgentObject<CoroutineHandler> {
public:
    /// Makes the thing to wait for, anew for each wait.
    using Instruction = std::function<Routine()>;

    static RoutineHandle Start(Routine routine, bool bindOnScene = false);
    static RoutineHandle StartOnScene(Routine routine) { return Start(std::move(routine), true); }

    /// Waits, then calls back. Unlike the above, these are bound to the scene unless told otherwise.
    static RoutineHandle Start(Instruction instruction, Action callback, bool bindOnScene = true,
                               bool repeating = false);
    static RoutineHandle Start(const Wait& wait, Action callback, bool bindOnScene = true);

    static void Stop(RoutineHandle handle) { handle.Stop(); }
    /// Cancels every scene-bound routine and delayed call at once; persistent ones go on.
    static void StopAllOnScene();

    /// The routine that waits and calls back, not started. A failing callback is logged, and still repeated.
    static Routine InstructionCallback(Instruction instruction, Action callback, bool repeating);

    static Instruction WaitScaled(float seconds);
    static Instruction WaitRealtime(float seconds);

private:
    class ForThisScene;

    static Component& SceneHost();

    static inline Ref<Component> coroutinesOnScene;
};

namespace CoroutineExtensions {

inline void Kill(RoutineHandle handle) {
    handle.Stop();
}

/// Calls `complete` once the target has ended.
RoutineHandle OnComplete(RoutineHandle target, Action complete, bool bindOnScene = true);

}  // namespace CoroutineExtensions

}  // namespace nursery
