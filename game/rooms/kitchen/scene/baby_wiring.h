#pragma once

#include "engine/scene/scene.h"
#include "game/state/room/babies.h"

namespace nursery::kitchen {

/// Seats a baby's rig in the high chair, with its legs dangling.
void SeatInHighChair(Skeleton& baby);

/// The six `KitchenPerson`s, inactive, each with its bib, dummy, dirt, bite mark and mouth.
Babies AddKitchenBabies(Scene& scene);

}  // namespace nursery::kitchen
