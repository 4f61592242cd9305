#pragma once

#include "framework/core/agents/agent_object.h"
#include "framework/core/events/safe_event.h"

namespace nursery {

/// Passes the system's pause, focus and quit on to listeners that are not components.
class ApplicationEventAgent final : public AgentObject<ApplicationEventAgent> {
public:
    static EventAccess<bool> OnPause();
    static EventAccess<bool> OnFocus();
    /// The preferences are saved straight after it.
    static EventAccess<> OnQuit();

private:
    void OnAppPause(bool isPaused) override;
    void OnAppFocus(bool hasFocus) override;
    void OnAppQuit() override;
};

}  // namespace nursery
