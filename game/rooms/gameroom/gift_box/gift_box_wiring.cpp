#include "game/rooms/gameroom/gift_box/gift_box_wiring.h"

#include "game/rooms/gameroom/scene/unbuilt_toy.h"

namespace nursery::gameroom {

BaseMiniGame& WireGiftBox(const ToyKit& kit) {
    return AddUnbuiltToy(kit, "GiftBox");
}

}  // namespace nursery::gameroom
