#include "app/registry.h"
#include "engine/platform/device.h"
#include "framework/core/review/in_app_review.h"

namespace nursery {

namespace {

/// What ships. Nothing here reports what did not happen, or sends anything anywhere.
void InstallDesktopServices() {
    InAppReview::Install(std::make_unique<DesktopReview>());
}

/// Stand-ins that record what they are given, for tests and `drive --phone`.
void InstallScriptedServices() {
    InAppReview::Install(std::make_unique<ScriptedReview>());
}

}  // namespace

void InstallPlatformServices() {
    const Device& device = Device::Current();
    if (device.IsScripted() && device.IsMobile()) {
        InstallScriptedServices();
    } else {
        InstallDesktopServices();
    }
}

}  // namespace nursery
