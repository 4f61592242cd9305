#pragma once

#include "game/rooms/bedroom/blankets/blanket_removing_minigame.h"
#include "game/rooms/bedroom/lamp/lamp_look.h"
#include "game/rooms/bedroom/music_box/sharmanka.h"
#include "game/state/room/room_kit.h"

namespace nursery::bedroom {

// Each function sets up one thing on the objects of "scenes/bedroom".

/// The six `BedRoomPerson`s in the cradle, inactive, each with its pacifiers and its bite mark.
Babies AddBedroomBabies(Scene& scene);

BlanketRemovingMinigame& WireNightBlanket(Scene& scene);
/// The lamp's pictures, lit or dark.
LampLook& WireLampLook(Scene& scene);
BaseMiniGame& WireLamp(Scene& scene, BlanketRemovingMinigame& blanket);
BaseMiniGame& WireBlanketChoice(const RoomKit& kit);
BaseMiniGame& WireLulling(Scene& scene);
BaseMiniGame& WirePacifier(const RoomKit& kit);
BaseMiniGame& WireMosquito(Scene& scene, BaseMiniGame& pacifier);
Sharmanka& WireMusicBox(Scene& scene);

/// The picture of that name in "sheets/bedroom_wishes".
Sprite WishIcon(std::string_view name);

}  // namespace nursery::bedroom
