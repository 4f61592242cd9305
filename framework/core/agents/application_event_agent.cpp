/*
 * Passes the application's pause, focus and quit on to listeners kept in a shared `Events`, not in
 * the agent. The agent is the component that receives the callbacks and raises the matching event.
 */
#include "framework/core/agents/application_event_agent.h"

#include "engine/core/immortal.h"
#include "engine/storage/preferences.h"

namespace nursery {

namespace {

struct Events {
    SafeEvent<bool> applicationPause;
    SafeEvent<bool> applicationFocus;
    SafeEvent<> applicationQuit;
};

/// Joining makes the agent; leaving never does.
template <auto Member, class... Args>
EventAccess<Args...> AccessTo() {
    // `Member` is fixed at compile time, so neither function captures anything.
    return {[](Callback<Args...> listener) {
                // Without an agent nothing would raise the events, and the listener would wait in
                // vain.
                ApplicationEventAgent::CheckAgent();
                Immortal<Events>().*Member += std::move(listener);
            },
            [](const Callback<Args...>& listener) { Immortal<Events>().*Member -= listener; }};
}

}  // namespace

EventAccess<bool> ApplicationEventAgent::OnPause() {
    return AccessTo<&Events::applicationPause, bool>();
}

EventAccess<bool> ApplicationEventAgent::OnFocus() {
    return AccessTo<&Events::applicationFocus, bool>();
}

EventAccess<> ApplicationEventAgent::OnQuit() {
    return AccessTo<&Events::applicationQuit>();
}

void ApplicationEventAgent::OnAppPause(bool isPaused) {
    Immortal<Events>().applicationPause.Invoke(isPaused);
}

void ApplicationEventAgent::OnAppFocus(bool hasFocus) {
    Immortal<Events>().applicationFocus.Invoke(hasFocus);
}

void ApplicationEventAgent::OnAppQuit() {
    Immortal<Events>().applicationQuit.Invoke();
    // Comes after the listeners, so that preferences they set while quitting are saved too.
    Preferences::Save();
}

}  // namespace nursery
