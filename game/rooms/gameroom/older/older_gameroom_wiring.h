#pragma once

#include "game/rooms/gameroom/older/clothes_constructor.h"
#include "game/state/room/babies.h"
#include "game/state/room/room_kit.h"

namespace nursery::gameroom::older {

// What the older game room sets up on the objects of "scenes/gameroom".

/// The six babies on the rug, each with the toys' anchors and a `MolloControllerGameRoom`.
Babies AddOlderGameRoomBabies(Scene& scene);
/// The wardrobe on the canvas's "Wardrobe": a tab for each column, a shelf of its pieces, the reset and the tick, and
/// the six doubles, inactive, on a stand of their own.
ClothesConstructor& WireOlderWardrobe(const RoomKit& kit);
/// The doubles, by the babies' slots.
std::vector<Ref<SceneObject>> DoublesBySlot(Scene& scene);

}  // namespace nursery::gameroom::older
