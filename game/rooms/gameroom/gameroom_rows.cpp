/*
 * Holds the game room's visit table, whose values index `Entry`, together with pointers to the
 * record's counter and random flag for this room.
 */
#include "game/rooms/gameroom/gameroom_rows.h"

namespace nursery::gameroom {

const VisitRows& arrGameRoomSequence() {
    // Built on the first call and kept. The first row gives rattles (0), music box (1), then the
    // finale (7).
    static const VisitRows rows{
        &GameRecord::GameRoomMGCounter,
        &GameRecord::_isRandomForArrays_GameRoom,
        {
            {0, 1, 7, 7, 7, 7, 7, 7}, {2, 4, 7, 7, 7, 7, 7, 7}, {0, 5, 7, 7, 7, 7, 7, 7}, {2, 4, 7, 7, 7, 7, 7, 7},
            {3, 5, 7, 7, 7, 7, 7, 7}, {0, 1, 2, 7, 7, 7, 7, 7}, {5, 3, 0, 7, 7, 7, 7, 7}, {6, 2, 4, 7, 7, 7, 7, 7},
            {0, 4, 3, 7, 7, 7, 7, 7}, {4, 1, 0, 2, 7, 7, 7, 7}, {5, 3, 4, 1, 7, 7, 7, 7}, {6, 2, 1, 4, 7, 7, 7, 7},
            {5, 4, 3, 2, 7, 7, 7, 7}, {0, 1, 3, 5, 6, 7, 7, 7}, {2, 1, 0, 4, 3, 7, 7, 7}, {3, 2, 6, 0, 5, 4, 7, 7},
            {4, 0, 3, 1, 2, 5, 7, 7}, {6, 2, 1, 0, 5, 4, 7, 7}, {0, 1, 2, 3, 4, 5, 6, 7},
        }};
    return rows;
}

}  // namespace nursery::gameroom
