/*
 * Works on curves as lists of keys in time order, straight between keys, where two keys at one
 * time make a jump and an unset value lets the layer below show. Layered merges two curves by
 * sampling both at the times of either, Weighted fades one towards doing nothing, and Simplified
 * thins the result.
 */
#include "tools/bake/clips/curve_maths.h"

#include <cmath>
#include <set>

namespace nursery::bake {
namespace {

using baked::Channel;
using baked::ChannelValue;
using baked::IsSet;
using baked::Key;

ChannelValue Combine(ChannelValue lower, const ChannelValue& upper, Channel channel) {
    if (!IsSet(upper)) return lower;
    if (!IsSet(lower)) return upper;
    for (size_t i = 0; i < lower.size(); ++i) {
        switch (channel) {
            case Channel::Move:
            case Channel::Rotate: lower[i] += upper[i]; break;
            case Channel::Scale:
            case Channel::Alpha: lower[i] *= upper[i]; break;
            default: lower[i] = upper[i];
        }
    }
    return lower;
}

float Tolerance(Channel channel) {
    constexpr float kPixelsOrDegrees = 0.03f;
    constexpr float kFactor = 0.0003f;
    return channel == Channel::Move || channel == Channel::Rotate ? kPixelsOrDegrees : kFactor;
}

/// Whether the keys between `first` and `last` lie on the line that joins the two.
bool IsStraight(const Key* first, const Key* last, float tolerance) {
    // Keys between two at the same instant would never be seen.
    if (first->time == last->time) return true;
    // No line leads from set to unset, so the keys around such a change stay.
    if (IsSet(first->value) != IsSet(last->value)) return false;
    return std::all_of(first + 1, last, [&](const Key& key) {
        const ChannelValue onLine =
            baked::Mix(first->value, last->value, (key.time - first->time) / (last->time - first->time));
        return std::ranges::equal(onLine, key.value, [&](float a, float b) { return std::abs(a - b) <= tolerance; });
    });
}

}  // namespace

// The search gives the first key at that time: with 0 and then 5 both at 1, the result at 1 is 0.
ChannelValue SampleBefore(const Keys& keys, float time) {
    const auto next = std::ranges::lower_bound(keys, time, {}, &Key::time);
    return next != keys.end() && next->time == time ? next->value : baked::ValueBefore(keys, next, time);
}

Keys Weighted(Keys keys, Channel channel, float weight) {
    if (channel == Channel::Show || channel == Channel::Depth) return keys;
    // At weight 0.5 a turn of 8 becomes 4, and a scale of 1.4 becomes 1.2.
    const float rest = channel == Channel::Move || channel == Channel::Rotate ? 0 : 1;
    for (Key& key : keys) {
        if (IsSet(key.value)) key.value = baked::Mix({rest, rest, rest}, key.value, weight);
    }
    return keys;
}

Keys Layered(const Keys& lower, const Keys& upper, Channel channel) {
    // The set sorts the times and drops repeats.
    std::set<float> times;
    for (const Keys* keys : {&lower, &upper}) {
        for (const Key& key : *keys) times.insert(key.time);
    }
    Keys result;
    for (const float time : times) {
        const ChannelValue before = Combine(SampleBefore(lower, time), SampleBefore(upper, time), channel);
        const ChannelValue after = Combine(baked::Sample(lower, time), baked::Sample(upper, time), channel);
        // A jump in either curve needs two keys here, the value before it first.
        if (before != after) result.push_back({time, before});
        result.push_back({time, after});
    }
    return result;
}

// Needs at least one key. A key goes if the line from the last kept key to the next one passes
// close to all those between; measuring from the kept key stops small errors from adding up. At
// the end, keys that repeat the value before them go too.
Keys Simplified(const Keys& keys, Channel channel) {
    Keys kept{keys.front()};
    const Key* anchor = &keys.front();
    for (const Key* key = anchor + 1; key <= &keys.back(); ++key) {
        if (key != &keys.back() && IsStraight(anchor, key + 1, Tolerance(channel))) continue;
        kept.push_back(*key);
        anchor = key;
    }
    while (kept.size() > 1 && kept.back().value == kept[kept.size() - 2].value) kept.pop_back();
    return kept;
}

}  // namespace nursery::bake
