#pragma once

#include "engine/core/math.h"

namespace nursery::kitchen::plate_flight {

// The plate of porridge flies off the table and sinks behind it the same way in both generations of the kitchen.

constexpr float kRestingScale = 1.1f;
/// Where the porridge sits in the plate.
constexpr Vec2 kFoodPlace{0.064f, 0.094f};
/// The plate shrinks to this as it flies away, as if going far.
constexpr float kFarScale = 0.5f;
constexpr float kFlightSeconds = 1;
constexpr float kSinkSeconds = 0.5f;

}  // namespace nursery::kitchen::plate_flight
