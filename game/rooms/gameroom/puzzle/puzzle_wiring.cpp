#include "game/rooms/gameroom/puzzle/puzzle_wiring.h"

#include "game/rooms/gameroom/scene/unbuilt_toy.h"

namespace nursery::gameroom {

BaseMiniGame& WirePuzzle(const ToyKit& kit) {
    return AddUnbuiltToy(kit, "Puzzle");
}

}  // namespace nursery::gameroom
