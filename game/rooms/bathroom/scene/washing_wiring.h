#pragma once

#include "engine/scene/scene.h"
#include "game/rooms/bathroom/shampoo/head_washing_minigame.h"
#include "game/rooms/bathroom/washing/body_washing_minigame.h"

namespace nursery::bathroom {

// The three that wash. They need no controller, and each comes with its icon and its hands.

Shower& WireShower(Scene& scene);
BodyWashingMinigame& WireBodyWash(Scene& scene, Shower& shower);
HeadWashingMinigame& WireHeadWash(Scene& scene, Shower& shower);

/// After those: the babies' eyes follow the sponge and the shower.
void WireGaze(Scene& scene);

}  // namespace nursery::bathroom
