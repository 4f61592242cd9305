#pragma once

#include "engine/scene/scene.h"
#include "game/state/room/babies.h"

namespace nursery::gameroom {

/// The six babies on the rug, each with the room's anchors, a rattle and clothes.
Babies AddGameRoomBabies(Scene& scene);

}  // namespace nursery::gameroom
