#pragma once

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/state/room/babies.h"

namespace nursery::kitchen {

/// Seats a baby's rig in the high chair, with its legs dangling.
void SeatInHighChair(Skeleton& baby);

/// The mouth's sensor, inactive, tagged "Mouth" for the spoon.
Collider2D& AddMouth(Skeleton& rig);
/// The dummy in the mouth, which the clips drop in and throw away.
SpriteRenderer& AddDummy(Skeleton& rig);

/// The six `KitchenPerson`s, inactive, each with its bib, dummy, dirt, bite mark and mouth.
Babies AddKitchenBabies(Scene& scene);

}  // namespace nursery::kitchen
