/*
 * Compares the window's shape with the last one seen and raises a shared event when it flips.
 * Adding a listener enables the agent, and removing the last one disables it. A square window
 * counts as landscape.
 */
#include "framework/core/screen/orientation_monitor.h"

#include "engine/core/immortal.h"
#include "engine/platform/screen.h"

namespace nursery {

namespace {

SafeEvent<>& Changed() {
    struct ChangedEvent : SafeEvent<> {};
    return Immortal<ChangedEvent>();
}

}  // namespace

EventAccess<> OrientationMonitor::OnOrientationChanged() {
    return {[](Action listener) {
                if (!canRotateBothWays) return;
                CheckAgent().SetEnabled(true);
                Changed() += std::move(listener);
            },
            [](const Action& listener) {
                Changed() -= listener;
                if (agent && !Changed()) agent->SetEnabled(false);
            }};
}

bool OrientationMonitor::CheckLandscapeOrientation() {
    return Screen::WindowSize().x >= Screen::WindowSize().y;
}

void OrientationMonitor::Update() {
    // Without listeners a flip is not recorded, so the next listener hears of it at the first
    // update.
    if (landscape == CheckLandscapeOrientation() || !Changed()) return;
    landscape = !landscape;
    Changed().Invoke();
}

}  // namespace nursery
