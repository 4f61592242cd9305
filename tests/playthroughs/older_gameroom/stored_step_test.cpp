#include "tests/playthroughs/older_gameroom/older_playroom.h"

namespace nursery::gameroom::older {
namespace {

// A record can hold a step that the room's script does not have. The visit then starts again at the rattle, rather
// than waiting for a step that never comes.
TEST(OlderGameRoomStoredStep, OutsideTheScriptStartsAgainAtTheRattle) {
    OlderPlayroom room({.framesPerSecond = 30});
    EnterCampaign(room, "Giraffe", kPlayStep);
    for (const int stored : {-1, 8, 12, 1000}) {
        room.WaitUntil([] { return !CloudWish().empty(); }, "the cloud");
        GameManager::instance().SetCampaignGame(stored);
        room.Open("GameRoom");
        room.WaitUntil([] { return !CloudWish().empty(); }, "the cloud after a bad step");
        EXPECT_EQ(CloudWish(), "Rattle") << stored;
        EXPECT_EQ(GameManager::instance().CurentCampaignStepOnScene, 0) << stored;
    }
}

}  // namespace
}  // namespace nursery::gameroom::older
