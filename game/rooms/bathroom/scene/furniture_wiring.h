#pragma once

#include "engine/scene/scene.h"
#include "game/state/room/babies.h"

namespace nursery::bathroom {

/// The six babies in the tub, each with its toys, its patches of foam and its places for the shampoo.
Babies AddBathBabies(Scene& scene);

/// Sets the water rocking and the foam bubbling.
void WireTub(Scene& scene);

void WireWashbasin(Scene& scene);

}  // namespace nursery::bathroom
