#pragma once

#include "game/state/room/room_kit.h"

namespace nursery::gameroom {

/// The wardrobe, its doubles of the babies, and the clothes that every baby in the room can wear.
BaseMiniGame& WireClothes(const RoomKit& kit, const Babies& babies);

}  // namespace nursery::gameroom
