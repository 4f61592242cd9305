#pragma once

#include "game/state/room/visit_rows.h"

namespace nursery::gameroom {

/// The places in the room's list of minigames. Only the finale has no start button.
enum Entry { kRattles, kMusicBox, kClothes, kTower, kGiftBox, kPyramid, kPuzzle, kFinale };

inline constexpr int kEntries = kFinale + 1;

/// One row a visit. The rows end with the finale and are padded with it.
const VisitRows& arrGameRoomSequence();

}  // namespace nursery::gameroom
