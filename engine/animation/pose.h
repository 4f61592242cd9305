#pragma once

#include <array>
#include <cstring>
#include <vector>

#include "engine/content/baked/clips.h"

namespace nursery {

/// What the clips make of one bone or object: a value for each channel. It starts out as the setup pose.
class TargetPose {
public:
    baked::ChannelValue& operator[](baked::Channel channel) { return _values[static_cast<size_t>(channel)]; }
    const baked::ChannelValue& operator[](baked::Channel channel) const {
        return _values[static_cast<size_t>(channel)];
    }

    /// Whether the two are alike to the bit, which is all that is needed to skip work: a -0 beside a 0 only costs a
    /// pass that was not needed.
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the bits are what is compared, on purpose.
    bool IsSame(const TargetPose& other) const { return std::memcmp(&_values, &other._values, sizeof _values) == 0; }

private:
    std::array<baked::ChannelValue, baked::kChannelCount> _values{
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {1, 1, 1}, baked::kUnset, baked::kUnset}};
};

/// Indexed like `baked::ClipSet::targets`.
using Pose = std::vector<TargetPose>;

}  // namespace nursery
