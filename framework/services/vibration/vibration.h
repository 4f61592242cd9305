#pragma once

#include <memory>

#include "engine/core/event.h"
#include "framework/core/utils/runtime_platform.h"
#include "framework/services/vibration/native_vibration.h"

namespace nursery {

/// Short haptic feedback, and the switch for it. It is felt only on Android; elsewhere only the switch works.
class Vibration {
public:
    static constexpr std::int64_t kClickMilliseconds = 20;

    /// Gives it the device's motor. A phone without one, or whose motor fails, has vibration off for the run.
    static void Install(std::shared_ptr<NativeVibration> motor);

    /// On unless it was switched off.
    static bool IsEnabled();
    static void SetEnabled(bool enabled, bool save_settings = false);
    /// Raised by every `SetEnabled`.
    static Event<bool>& OnVibroEnabled();

    static void Vibrate(std::int64_t milliseconds);
    static void VibratePattern(const std::vector<std::int64_t>& pattern);
    static void Cancel();

    static bool IsAllowPlatform(RuntimePlatform platform) { return platform == RuntimePlatform::Android; }
};

}  // namespace nursery
