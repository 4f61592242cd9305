#pragma once

#include "game/rooms/gameroom/scene/toy_kit.h"

namespace nursery::gameroom {

/// Makes the group "GiftBox" of the room the gift box, with its five kinds of gift, and sets its icon.
BaseMiniGame& WireGiftBox(const ToyKit& kit);

}  // namespace nursery::gameroom
