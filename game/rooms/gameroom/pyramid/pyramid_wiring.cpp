#include "game/rooms/gameroom/pyramid/pyramid_wiring.h"

#include "game/rooms/gameroom/scene/unbuilt_toy.h"

namespace nursery::gameroom {

BaseMiniGame& WirePyramid(const ToyKit& kit) {
    return AddUnbuiltToy(kit, "Pyramid");
}

}  // namespace nursery::gameroom
