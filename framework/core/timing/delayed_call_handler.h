#pragma once

#include "engine/core/callback.h"
#include "engine/scene/job_handle.h"

namespace nursery {

/// Calls back after a delay: `DelayedCallHandler::Invoke(Bind(this, &Bath::Drain), 1.5f)`. Game time stands still in
/// a pause and real time does not. A call that is not `undestroyable` dies with the active scene, and
/// `CoroutineHandler::StopAllOnScene` cancels it.
class DelayedCallHandler {
public:
    /// A delay shorter than the last frame goes to the next-frame queue: the handle is then empty, and nothing but
    /// the end of its scene or owner stops the call. Throws for an empty callback.
    static RoutineHandle Invoke(Action callback, float time, bool realtime = false, bool undestroyable = false);

    /// Throws for an empty callback, and unless the rate is above 0.
    static RoutineHandle InvokeRepeating(Action callback, float repeat_rate, bool realtime = false,
                                         bool undestroyable = false);

    /// In real time.
    static RoutineHandle DelayedCall(Action callback, float t, bool undestroyable = true);
    /// In game time.
    static RoutineHandle DelayedCallScaled(Action callback, float t, bool undestroyable = true);

    static void StopDelayedCall(RoutineHandle handle) { handle.Stop(); }
};

}  // namespace nursery
