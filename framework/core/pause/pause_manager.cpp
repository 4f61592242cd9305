/*
 * Merges pause requests from the game and from the system into one state. SetPause takes or frees
 * the lock that shuts the system out, OnSystemPause obeys that lock, and both end in Apply, which
 * acts on a change alone. During a pause a routine holds the time scale at 0.
 */
#include "framework/core/pause/pause_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/clock.h"
#include "engine/core/immortal.h"
#include "framework/core/ads/ads_interop.h"
#include "framework/core/agents/application_event_agent.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/startup/awake_static.h"
#include "framework/core/timing/coroutine_handler.h"

namespace nursery {

SafeEvent<bool>& PauseManager::OnPause() {
    struct Events {
        SafeEvent<bool> pauseEvent;
    };
    return Immortal<Events>().pauseEvent;
}

void PauseManager::SetPause(bool pause) {
    // True only when the lock changes: pausing while unlocked, or resuming while locked. If the
    // system has already paused, SetPause(true) changes no state but takes the lock, so the
    // system's own resume is then ignored.
    if (pause == allowAppPause) {
        allowAppPause = !pause;
        kSceneLoaderLog.Log("App pause {}", pause ? "locked" : "unlocked");
    }
    Apply(pause);
}

void PauseManager::StaticAwake() {
    AwakeStatic::Done();
    ApplicationEventAgent::OnPause() += &OnSystemPause;
}

void PauseManager::OnSystemPause(bool pause) {
    if (!allowAppPause || AdsInterop::isFullscreenAdVisible()) return;
    kSceneLoaderLog.Log("App pause changed to {} by Zumo event", TrueOrFalse(pause));
    Apply(pause);
}

void PauseManager::Apply(bool pause) {
    // The state is stored first and the event raised last, so listeners find IsPaused, time and
    // sound already switched.
    if (std::exchange(pauseState, pause) == pause) return;
    Time::SetScale(pause ? 0 : 1);
    AudioListener::SetPaused(pause);
    if (pause) CoroutineHandler::Start(UpdateTimeScale());
    OnPause().Invoke(pause);
}

Routine PauseManager::UpdateTimeScale() {
    // A fixed step during the pause means that other code has raised the time scale.
    const Wait fixedDelay = FixedStep();
    for (;;) {
        co_await fixedDelay;
        if (!pauseState) co_return;
        Time::SetScale(0);
    }
}

}  // namespace nursery
