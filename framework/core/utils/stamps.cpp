/*
 * Keeps moments and an installation id in the preferences. A stamp is written as a decimal number
 * with a flag bit, and a later check masks that bit off and compares the rest with the present
 * time. Both writers ask NextFrameCall to save the preferences after setting a value.
 */
#include "framework/core/utils/stamps.h"

#include <fmt/format.h>
#include <cstdint>
#include <random>

#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "framework/core/timing/next_frame_call.h"
#include "framework/core/utils/text.h"

namespace nursery::Utils {

namespace {

// A stamp counts 100 ns ticks from the year 1. Its top bit says that they are UTC, taken from a local time.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// 1969 years of 365 days and 477 leap days.
constexpr Ticks kYearOneTo1970 = std::chrono::days(719'162);
constexpr std::uint64_t kLocalFlag = 1ULL << 63;
// Keeps the low 62 bits, which drops the flag and leaves the plain tick count.
constexpr std::int64_t kTicksMask = (1LL << 62) - 1;

constexpr std::string_view kUidKey = "UID";

Ticks UtcNow() {
    return std::chrono::duration_cast<Ticks>(Device::Current().Now().time_since_epoch()) + kYearOneTo1970;
}

std::string NewGuid() {
    std::random_device source;
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = "0123456789abcdef"[source() % 16];
        // The line above writes only hexadecimal digits, so it can never produce a 'y' for this
        // one to replace. The fixed 4 and the choice of 8, 9, a or b mark a random (version 4)
        // UUID.
        if (digit == 'y') digit = "89ab"[source() % 4];
    }
    return guid;
}

}  // namespace

void SetCurrentTimeToPref(std::string_view key) {
    // The flag is the sign bit, so the stored text is a negative number and must be read back as a
    // signed one.
    const auto stamp = static_cast<std::int64_t>(static_cast<std::uint64_t>(UtcNow().count()) | kLocalFlag);
    Preferences::SetString(key, std::to_string(stamp));
    NextFrameCall::SavePrefs();
}

bool HasTimePassed(std::string_view key, std::chrono::milliseconds delay, bool defVal) {
    const auto stamp = ParseNumber<std::int64_t>(Preferences::GetString(key));
    // Exactly `delay` is not yet enough. If the clock was set back before the stamp, the
    // difference is negative and a delay of 0 or more has not passed.
    return stamp ? UtcNow() - Ticks(*stamp & kTicksMask) > delay : defVal;
}

bool HasTimePassed(std::string_view key, int days, bool defVal) {
    return HasTimePassed(key, std::chrono::days(days), defVal);
}

std::string GetUID() {
    if (!Preferences::HasKey(kUidKey)) {
        Preferences::SetString(kUidKey, NewGuid());
        NextFrameCall::SavePrefs();
    }
    return Preferences::GetString(kUidKey);
}

}  // namespace nursery::Utils
