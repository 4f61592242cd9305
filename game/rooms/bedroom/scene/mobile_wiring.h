#pragma once

#include "game/rooms/bedroom/mobile/mobil.h"
#include "game/state/room/room_kit.h"

namespace nursery::bedroom {

/// The mobile over the cradle.
Mobil& WireMobile(Scene& scene);
/// The bench that builds it, with the tops at the left edge and the toys at the right.
BaseMiniGame& WireConstructor(const RoomKit& kit, Mobil& mobile);

}  // namespace nursery::bedroom
