#pragma once

#include "game/rooms/gameroom/scene/toy_kit.h"

namespace nursery::gameroom {

/// Makes the group "Pyramid" of the room the ring pyramid, listed in the games panel, and sets its icon.
BaseMiniGame& WirePyramid(const ToyKit& kit);

}  // namespace nursery::gameroom
