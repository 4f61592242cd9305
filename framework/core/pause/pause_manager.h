#pragma once

#include "engine/core/routine.h"
#include "framework/core/events/safe_event.h"

namespace nursery {

/// The one place where the whole game pauses: game time, sound and tweens. The game may ask for it, or the system;
/// while the game holds the pause, or a full-screen ad shows, the system is not obeyed.
class PauseManager {
public:
    /// Resuming sets the time scale to 1, whatever it was before.
    static void SetPause(bool pause);
    static void TogglePause() { SetPause(!IsPaused()); }
    static bool IsPaused() { return pauseState; }

    /// Raised with the new state when it changes.
    static SafeEvent<bool>& OnPause();

    /// Start-up hook: listens to the system.
    static void StaticAwake();

private:
    static void OnSystemPause(bool pause);
    static void Apply(bool pause);
    static Routine UpdateTimeScale();

    static inline bool pauseState = false;
    static inline bool allowAppPause = true;
};

}  // namespace nursery
