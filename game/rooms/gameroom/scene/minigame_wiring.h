#pragma once

#include "game/rooms/gameroom/gameroom_tutorials.h"
#include "game/state/room/room_kit.h"

namespace nursery::gameroom {

Sprite Icon(std::string_view name);

BaseMiniGame& WireRattles(const RoomKit& kit);
/// The hints' fingers, with the points of the top panel's buttons; the toys set their own points.
GameRoomTutorials& WireTutorials(const RoomKit& kit);
BaseMiniGame& WireMusicBox(const RoomKit& kit);

/// One start button for the games of the panel: it asks whichever of them has its turn to show itself.
void AddGamesButton(SceneObject& place, const std::vector<Ref<BaseMiniGame>>& games);

}  // namespace nursery::gameroom
