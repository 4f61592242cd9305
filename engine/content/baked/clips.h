#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

/// What `tools/bake` makes of clip YAML. Eases and layers are worked out by then: only straight lines remain.
namespace nursery::baked {

enum class Channel {
    Move,    ///< x and y in pixels from the setup pose, y up.
    Rotate,  ///< Degrees counter-clockwise from the setup pose.
    Scale,   ///< x and y factors on the setup pose.
    Alpha,   ///< Takes the place of the setup opacity.
    Tint,    ///< Red, green and blue.
    Depth,
    Show,  ///< The target to show among the children, or `kNone`.
};
inline constexpr int kChannelCount = 7;

/// A channel uses as many of the numbers as it needs.
using ChannelValue = std::array<float, 3>;

/// The value of a curve while it has nothing to say, such as before its layer begins.
inline constexpr ChannelValue kUnset{-1e9f, 0, 0};

inline bool IsSet(const ChannelValue& value) {
    return value[0] != kUnset[0];
}

inline ChannelValue Mix(const ChannelValue& from, const ChannelValue& to, float t) {
    return {from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t, from[2] + (to[2] - from[2]) * t};
}

struct Key {
    float time = 0;
    ChannelValue value{};
};

/// The value of `keys` at `time`, where `next` is the first of them that lies ahead.
inline ChannelValue ValueBefore(const std::vector<Key>& keys, std::vector<Key>::const_iterator next, float time) {
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& last = *(next - 1);
    return Mix(last.value, next->value, (time - last.time) / (next->time - last.time));
}

/// Keys are joined by straight lines, and two keys at one time make a jump. The first and the last hold.
inline ChannelValue Sample(const std::vector<Key>& keys, float time) {
    return ValueBefore(keys, std::ranges::upper_bound(keys, time, {}, &Key::time), time);
}

struct Curve {
    int target = 0;  ///< Index into `ClipSet::targets`; for a rig, also into `Art::nodes`.
    Channel channel = Channel::Move;
    std::vector<Key> keys;  ///< In order of time, and never empty.
};

struct ClipEvent {
    float time = 0;
    std::string name;
};

struct Clip {
    std::string name;
    float length = 0;  ///< 0 for a pose.
    std::vector<Curve> curves;
    std::vector<ClipEvent> events;  ///< In order of time.
};

/// The clips of one rig, or of one file in `clips/`.
struct ClipSet {
    std::vector<std::string> targets;  ///< Bone names, or paths below the animator's object (`.` is that object).
    std::vector<Clip> clips;           ///< In order of name.

    /// Null if there is no such clip.
    const Clip* Find(std::string_view name) const;
};

std::string EncodeClips(const ClipSet& set);

/// Throws `std::runtime_error` if the bytes are damaged.
ClipSet DecodeClips(std::string_view bytes);

}  // namespace nursery::baked
