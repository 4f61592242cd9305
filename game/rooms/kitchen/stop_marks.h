#pragma once

#include <string_view>

namespace nursery::kitchen::stop_marks {

// The shaking, stirring and blending clips of both generations of the kitchen stop at four marks, the events
// "ShakeStopAnim1" to "ShakeStopAnim4", and wait at each but the last for the child's next tap.

constexpr int kLastMark = 4;

/// The mark that a clip's event names, or 0 for any other event.
constexpr int StopMarkOf(std::string_view event) {
    constexpr std::string_view kPrefix = "ShakeStopAnim";
    return event.size() == kPrefix.size() + 1 && event.starts_with(kPrefix) ? event.back() - '0' : 0;
}

static_assert(StopMarkOf("ShakeStopAnim3") == 3 && StopMarkOf("ShakeStopAnim") == 0 && StopMarkOf("Shake3") == 0);

}  // namespace nursery::kitchen::stop_marks
