/*
 * Builds punches and shakes as a list of offsets added to the target's start value. `TweenWobble`
 * settles the number of swings, asks `Punches` or `Jolts` for each offset and shrinks them in
 * turn, then gives the `Wobble` to `TweenAlong`. The offsets are fixed when the tween is made;
 * playing it only finds the current swing and blends between its two ends.
 */
#include "engine/core/random.h"
#include "engine/tween/transform_properties.h"

namespace nursery {
namespace {

using namespace properties;

constexpr float kHalfTurn = 180;

/// Swings through some offsets from the start value and comes home, each swing slower than the last.
template <class T>
struct Wobble {
    std::vector<T> offsets;

    // With two offsets there are three swings, taking 1, 2 and 3 of 6 parts. A share of 0.25 is
    // 1.5 parts: one swing is behind, and t is (1.5 - 1) / 2, a quarter of the way from the first
    // offset to the second.
    T operator()(T start, float share) const {
        // Swing n takes n parts of the time, so the swings behind are found by undoing a triangular number.
        const auto count = static_cast<float>(offsets.size() + 1);
        // Without the clamp a share below 0 could give a negative swing, which the cast to an
        // unsigned index would turn into a huge one.
        const float parts = Clamp01(share) * count * (count + 1) / 2;
        const float behind = std::floor((std::sqrt(8 * parts + 1) - 1) / 2);
        const float t = (parts - behind * (behind + 1) / 2) / (behind + 1);
        const auto swing = static_cast<std::size_t>(behind);
        return start + Lerp(Turn(swing), Turn(swing + 1), Eased(swing == 0 ? Ease::OutQuad : Ease::InOutSine, t));
    }

    // Index 0 and those past the last offset mean home, so the wobble starts from zero offset and,
    // at share 1, ends there.
    T Turn(std::size_t index) const { return index >= 1 && index <= offsets.size() ? offsets[index - 1] : T(0); }
};

/// `offsetAt` gives each swing's offset at full strength; they die down evenly.
template <class T>
Tween TweenWobble(Ref<Transform> target, Property<Transform, T> property, float seconds, int vibrato, auto offsetAt) {
    // At least two, since the last swing only leads home and a single one would leave no offset to
    // move to. A vibrato of 10 over 0.35 seconds gives 3 swings, with offsets at full and two
    // thirds strength.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    Wobble<T> wobble;
    for (int i = 0; i + 1 < swings; ++i) {
        wobble.offsets.push_back(offsetAt(i) * static_cast<float>(swings - i) / static_cast<float>(swings));
    }
    // Each swing is eased on its own in `Wobble`, so the default ease over the whole would distort
    // their timing.
    return TweenAlong(target, property, std::move(wobble), seconds).Linear();
}

// Even swings go out and odd ones go to the other side: a punch of 10 with elasticity 0.5 gives
// 10, then -5, before fading. At 0 the odd swings just return to the start.
template <class T>
auto Punches(T punch, float elasticity) {
    return [=](int swing) { return swing % 2 == 0 ? punch : punch * -Clamp01(elasticity); };
}

// The heading carries over from one call to the next, so each jolt depends on those before it.
// With a `randomness` of 0 it flips by exactly half a turn, and the shake stays on one line.
auto Jolts(float strength, float randomness) {
    return [=, degrees = Random::Range(-kHalfTurn, kHalfTurn)](int) mutable {
        degrees += kHalfTurn + Random::Range(-randomness, randomness);
        return Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))) * strength;
    };
}

}  // namespace

Tween Tween::PunchScale(Ref<Transform> target, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return TweenWobble(target, kScale, seconds, vibrato, Punches(punch, elasticity));
}

Tween Tween::PunchPosition(Ref<Transform> target, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return TweenWobble(target, kLocalPosition<Vec2>, seconds, vibrato, Punches(punch, elasticity));
}

Tween Tween::PunchRotation(Ref<Transform> target, float punch, float seconds, int vibrato, float elasticity) {
    return TweenWobble(target, kLocalRotation, seconds, vibrato, Punches(punch, elasticity));
}

Tween Tween::ShakeScale(Ref<Transform> target, float strength, float seconds, int vibrato, float randomness) {
    return TweenWobble(target, kScale, seconds, vibrato, Jolts(strength, randomness));
}

Tween Tween::ShakePosition(Ref<Transform> target, float strength, float seconds, int vibrato, float randomness) {
    return TweenWobble(target, kLocalPosition<Vec2>, seconds, vibrato, Jolts(strength, randomness));
}

}  // namespace nursery
