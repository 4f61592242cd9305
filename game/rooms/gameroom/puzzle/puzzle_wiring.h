#pragma once

#include "game/rooms/gameroom/scene/toy_kit.h"

namespace nursery::gameroom {

/// Makes the group "Puzzle" of the room the puzzle, with its four pictures and their panel, listed in the games
/// panel; sets its icon.
BaseMiniGame& WirePuzzle(const ToyKit& kit);

}  // namespace nursery::gameroom
