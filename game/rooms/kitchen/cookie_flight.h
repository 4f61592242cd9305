#pragma once

namespace nursery::kitchen::cookie_flight {

// A cookie flies from its button to the baby's mouth and is eaten the same way in both generations of the kitchen.

constexpr float kFlightSeconds = 1;
/// The cookie shrinks to this on its way, as if going into the mouth.
constexpr float kBiteScale = 0.7f;
/// When it vanishes, just before it reaches the lips.
constexpr float kBiteTime = 0.9f;
/// How long after the throw the baby starts to munch.
constexpr float kNoticeSeconds = 0.2f;
/// How long the satiety indicator takes to fill by one cookie's share.
constexpr float kSatietySeconds = 2;

}  // namespace nursery::kitchen::cookie_flight
