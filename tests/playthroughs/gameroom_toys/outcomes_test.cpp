#include "game/rooms/gameroom/gameroom_rows.h"
#include "tests/playthroughs/gameroom_toys/toy_visit.h"

namespace nursery::gameroom {
namespace {

/// The table's entries for the tower and the gift box.
constexpr int kTower = 3;
constexpr int kGiftBox = 4;

bool Plays(int row, int entry) {
    return std::ranges::count(arrGameRoomSequence().All().at(row), entry) > 0;
}

class ToyOutcome : public ToyVisit, public testing::WithParamInterface<int> {};

// The player of the table's playthrough wins or loses each toy as it means to.
TEST_P(ToyOutcome, IsWhatTheChildPlayedFor) {
    const int row = GetParam();
    Begin(row);
    game.player.PlayToEnd();
    for (const Outcome& outcome : outcomes) {
        if (outcome.toy == "Tower") EXPECT_EQ(outcome.isWon, !GameRoomPlayer::LetsTowerFall(row)) << "the tower";
        if (outcome.toy == "GiftBox/Box") EXPECT_EQ(outcome.isWon, !GameRoomPlayer::LetsGiftsFly(row)) << "the gifts";
        if (outcome.toy == "Pyramid" || outcome.toy == "Puzzle") EXPECT_TRUE(outcome.isWon) << outcome.toy;
    }
    const auto count = [&](const char* toy) { return std::ranges::count(outcomes, std::string(toy), &Outcome::toy); };
    EXPECT_EQ(count("Tower"), Plays(row, kTower));
    EXPECT_EQ(count("GiftBox/Box"), Plays(row, kGiftBox));
}

INSTANTIATE_TEST_SUITE_P(GameRoom, ToyOutcome, testing::Range(0, 19));

}  // namespace
}  // namespace nursery::gameroom
