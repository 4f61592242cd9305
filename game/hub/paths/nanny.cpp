/*
 * Keeps the nanny going in a circle: a finished walk, or a failed search for a way, starts a rest,
 * and the rest ends by asking for the next random walk.
 */
#include "game/hub/paths/nanny.h"

#include <array>

#include "engine/core/random.h"

namespace nursery::hub {

namespace {

constexpr std::string_view walkAnimation = "Walk";
constexpr std::array idleAnimations{"idele", "acthion"};
constexpr float kShortestRest = 5;
constexpr float kLongestRest = 10;

}  // namespace

Routine Nanny::SetOff() {
    _skeletonAnimation->SetClip(walkAnimation, true);
    // Ends at once, so the first step follows without a wait.
    co_return;
}

Routine Nanny::MakeStop() {
    _skeletonAnimation->SetClip(Random::Pick(idleAnimations), true);
    co_await Seconds(Random::Range(kShortestRest, kLongestRest));
    MoveToRandomPoint();
}

}  // namespace nursery::hub
