#include "tests/harness/players/gameroom_player.h"

namespace nursery {

// The toys' answers. Each notes its activity ("tower", "gifts", "pyramid", "puzzle") when it plays.
bool GameRoomPlayer::AnswerToy(const probe::Target&) {
    return false;
}

}  // namespace nursery
