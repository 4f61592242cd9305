#pragma once

#include "engine/scene/scene.h"
#include "game/state/room/babies.h"

namespace nursery::bathroom {

/// How a baby sits in the tub.
inline const BabySetup kBathBaby{.clip = "6_Idle", .failSequence = {"6_Sad", "6_Idle"}};

/// Hangs the patches of foam and the places for the shampoo on the baby's bones.
void DressForWashing(BaseMiniGamePerson& baby);

/// The six babies in the tub, each with its toys, its patches of foam and its places for the shampoo.
Babies AddBathBabies(Scene& scene);

/// Sets the water rocking and the foam bubbling.
void WireTub(Scene& scene);

void WireWashbasin(Scene& scene);

}  // namespace nursery::bathroom
