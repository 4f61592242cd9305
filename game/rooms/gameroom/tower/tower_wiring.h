#pragma once

#include "game/rooms/gameroom/scene/toy_kit.h"

namespace nursery::gameroom {

/// Makes the group "Tower" of the room the tower of blocks, listed in the games panel, and sets its icon.
BaseMiniGame& WireTower(const ToyKit& kit);

}  // namespace nursery::gameroom
