/*
 * Combines the operating system the build is compiled for with the mobile flag of the current
 * device, and takes the identifier from the settings.
 */
#include "framework/core/utils/editor_bridge.h"

#include "engine/platform/device.h"
#include "framework/core/settings/quv_settings.h"

namespace nursery {

RuntimePlatform EditorBridge::GetTargetPlatform() {
    // Asked on each call and independent of the build: a Windows build whose device says it is
    // mobile answers Android.
    const bool isMobile = Device::Current().IsMobile();
#if defined(__APPLE__)
    return isMobile ? RuntimePlatform::IPhonePlayer : RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
    return isMobile ? RuntimePlatform::Android : RuntimePlatform::WindowsPlayer;
#else
    return isMobile ? RuntimePlatform::Android : RuntimePlatform::LinuxPlayer;
#endif
}

std::string EditorBridge::GetApplicationBundle(RuntimePlatform /*platform*/) {
    return QuvSettings::settings().application_identifier;
}

}  // namespace nursery
