/*
 * Blends a track's channels from a frozen copy of the pose towards the values of its new clip.
 * Begin collects the channels and their starting values, Advance drops them when the time is up,
 * and Apply mixes them into a freshly filled pose.
 */
#include "engine/animation/cross_fade.h"

#include <cmath>

#include "engine/tween/ease.h"

namespace nursery {
namespace {

using baked::Channel;

constexpr float kFadeSeconds = 0.15f;
constexpr float kLongestShareOfClip = 0.25f;  // A quick clip must not be lost in its own fade.
constexpr float kFullTurn = 360;

}  // namespace

void CrossFade::Begin(const Pose& shown, const baked::Clip* oldClip, const baked::Clip* newClip) {
    Include(oldClip);
    Include(newClip);
    const auto place = [](const Start& start) { return std::pair(start.target, start.channel); };
    std::ranges::sort(_starts, {}, place);
    // Channels of an unfinished fade are still in the list, and a double would be mixed twice.
    _starts.erase(std::ranges::unique(_starts, {}, place).begin(), _starts.end());
    for (Start& start : _starts) start.value = shown[start.target][start.channel];

    const bool isTimed = newClip && newClip->length > 0;
    // A clip of 0.4 seconds fades in 0.1, one of 1 second in 0.15.
    _duration = isTimed ? std::min(kFadeSeconds, newClip->length * kLongestShareOfClip) : kFadeSeconds;
    _elapsed = 0;
}

void CrossFade::Include(const baked::Clip* clip) {
    if (!clip) return;
    for (const baked::Curve& curve : clip->curves) {
        // These two are used as whole numbers, with nothing to show in between, so they jump at
        // once.
        const bool isSwitch = curve.channel == Channel::Show || curve.channel == Channel::Depth;
        if (!isSwitch) _starts.push_back({curve.target, curve.channel, {}});
    }
}

void CrossFade::Advance(float seconds) {
    _elapsed += seconds;
    if (_elapsed >= _duration) Finish();
}

void CrossFade::Apply(Pose& pose) const {
    if (!IsRunning()) return;
    const float progress = Eased(Ease::OutSine, _elapsed / _duration);
    for (const Start& start : _starts) {
        baked::ChannelValue& value = pose[start.target][start.channel];
        // A copy, because Rotate swaps its start for the equal angle nearest the new one: 370
        // fading to 0 sets out from 10.
        baked::ChannelValue from = start.value;
        // A wheel that has spun once round must not unwind.
        if (start.channel == Channel::Rotate) from[0] = value[0] + std::remainder(from[0] - value[0], kFullTurn);
        value = baked::Mix(from, value, progress);
    }
}

}  // namespace nursery
