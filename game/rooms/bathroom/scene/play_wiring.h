#pragma once

#include "game/rooms/bathroom/pistol/pistol.h"
#include "game/rooms/bathroom/toys/animated_bathroom_minigames.h"
#include "game/state/room/room_kit.h"

namespace nursery::bathroom {

// The two that are played with. Both list themselves in their games panel, in the order in which they are initialized.

/// Adds the panel "Toys".
AnimatedBathroomMinigames& WireToys(const RoomKit& kit, ItemSelectionPanel& gamesPanel);
/// Without a games panel; the newer bathroom gives it one.
Pistol& WirePistol(Scene& scene);

}  // namespace nursery::bathroom
