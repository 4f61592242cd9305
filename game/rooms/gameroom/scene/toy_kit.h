#pragma once

#include "game/rooms/gameroom/gameroom_tutorials.h"
#include "game/state/panels/item_selection_panel.h"
#include "game/state/room/room_kit.h"

namespace nursery::gameroom {

/// What each toy's wiring is handed, besides the room. A toy's wiring fills its own group of the scene ("GiftBox",
/// "Pyramid", "Puzzle", "Tower"), hangs its anchor on every baby, sets `_minigameIcon` and answers its minigame; the
/// room gives it a start button and its place in the queue.
struct ToyKit {
    const RoomKit& room;
    /// The games panel. The tower, the pyramid and the puzzle add themselves to it when they are initialized, in the
    /// order of the queue, so its buttons are "Games0" to "Games2" in that order.
    ItemSelectionPanel& games;
    /// The toys set their own points: 8 to 12 on the rings, 13 on the first picture.
    GameRoomTutorials& tutorials;
    const Babies& babies;
};

}  // namespace nursery::gameroom
