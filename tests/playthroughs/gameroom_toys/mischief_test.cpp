#include "tests/playthroughs/gameroom/playroom.h"

namespace nursery::gameroom {
namespace {

/// Rows that bring each toy first: the tower, the pyramid, the puzzle, the gift box.
class ToyMischief : public testing::TestWithParam<int> {};

// Taps, drags cut short and second fingers on every toy, between the moves of a child who plays it.
TEST_P(ToyMischief, LeavesNothingStuck) {
    Playroom game({.seed = static_cast<std::uint32_t>(GetParam()), .framesPerSecond = 20});
    game.Begin(GetParam());
    for (int bout = 0; bout < 30 && probe::SceneName() == "GameRoom" && !probe::IsLoading(); ++bout) {
        game.PlayMonkey(2);
        game.player.Act();
    }
    game.player.PlayToEnd();
    EXPECT_EQ(Progress::game().quantityCompletedTasks, 1);
}

INSTANTIATE_TEST_SUITE_P(GameRoom, ToyMischief, testing::Values(4, 6, 7, 9));

}  // namespace
}  // namespace nursery::gameroom
