#pragma once

#include "game/rooms/gameroom/scene/toy_kit.h"

namespace nursery::gameroom {

BaseMiniGame& WirePyramid(const ToyKit& kit);

}  // namespace nursery::gameroom
