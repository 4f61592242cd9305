#include "game/rooms/gameroom/tower/tower_wiring.h"

#include "game/rooms/gameroom/scene/unbuilt_toy.h"

namespace nursery::gameroom {

BaseMiniGame& WireTower(const ToyKit& kit) {
    return AddUnbuiltToy(kit, "Tower");
}

}  // namespace nursery::gameroom
