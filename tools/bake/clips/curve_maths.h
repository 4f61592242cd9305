#pragma once

#include <vector>

#include "engine/content/baked/clips.h"

/// The arithmetic by which a clip is built on others.
namespace nursery::bake {

using Keys = std::vector<baked::Key>;

/// Times closer than this, in seconds, differ only by rounding.
inline constexpr float kSameTime = 1e-4f;

/// The value that `keys` approach `time` with, before any jump there.
baked::ChannelValue SampleBefore(const Keys& keys, float time);

/// Scales how far the values lie from the channel's rest.
Keys Weighted(Keys keys, baked::Channel channel, float weight);

/// Lays `upper` on `lower`: moves and turns add up, scales and alphas multiply, and otherwise the upper wins.
Keys Layered(const Keys& lower, const Keys& upper, baked::Channel channel);

/// Drops the keys whose absence no eye could see.
Keys Simplified(const Keys& keys, baked::Channel channel);

}  // namespace nursery::bake
