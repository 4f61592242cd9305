#pragma once

#include <cstdint>
#include <vector>

namespace nursery {

/// The device's vibration motor. Any call may throw, after which it is not used again.
class NativeVibration {
public:
    virtual ~NativeVibration() = default;

    virtual void Vibrate(std::int64_t milliseconds) = 0;
    virtual void VibratePattern(const std::vector<std::int64_t>& pattern) = 0;
    virtual void Stop() = 0;
};

}  // namespace nursery
