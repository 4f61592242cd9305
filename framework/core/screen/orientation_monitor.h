#pragma once

#include "framework/core/agents/agent_object.h"
#include "framework/core/events/safe_event.h"

namespace nursery {

/// Reports flips of the window between landscape and portrait.
class OrientationMonitor final : public AgentObject<OrientationMonitor> {
public:
    /// Whether the screen may turn to both. A phone holds this game in landscape, so nobody sets it.
    static inline bool canRotateBothWays = false;

    /// Listeners are not even added while the screen cannot turn.
    static EventAccess<> OnOrientationChanged();

    /// As last seen by the monitor.
    static bool IsLandscape() { return CheckAgent().landscape; }
    /// As it is now.
    static bool CheckLandscapeOrientation();

private:
    void Update() override;

    bool landscape = CheckLandscapeOrientation();
};

}  // namespace nursery
