#pragma once

#include "engine/scene/scene.h"
#include "game/state/room/babies.h"

namespace nursery::gameroom {

/// How the baby waits for a toy: it wants it once, then fidgets, wants and sulks by turns.
std::vector<std::string> WantingClips();
std::vector<std::string> WaitingClips();

/// Hangs the toys' anchors and the rattle on a baby, for either generation of the room.
void DressForToys(BaseMiniGamePerson& baby, Scene& scene);

/// The six babies on the rug, each with the room's anchors, a rattle and clothes.
Babies AddGameRoomBabies(Scene& scene);

}  // namespace nursery::gameroom
