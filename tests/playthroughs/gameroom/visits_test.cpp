#include "game/rooms/gameroom/gameroom_rows.h"
#include "game/state/needs/baby_need_controller.h"
#include "tests/playthroughs/gameroom/playroom.h"

namespace nursery::gameroom {
namespace {

/// What a child does for each entry of the table. A toy that is not built yet is passed over, unplayed.
const std::string kActivities[kEntries] = {"rattle ", "crank ", "dress ", "", "", "", "", ""};

std::string StoryOf(int row) {
    std::string story;
    for (const int entry : arrGameRoomSequence().All().at(row)) story += kActivities[entry];
    return story;
}

std::string Played(const Playroom& game) {
    std::string story;
    for (const std::string& activity : game.player.Played()) story += activity + " ";
    return story;
}

class GameRoomRow : public testing::TestWithParam<int> {};

// The babies and the frame rates take turns from row to row.
TEST_P(GameRoomRow, IsPlayedToItsEndAndBooked) {
    const int row = GetParam();
    const Babyes baby = kAllBabies[row % std::size(kAllBabies)];
    Playroom game({.framesPerSecond = row == 1 ? 144 : row == 0 ? 60 : 20});
    game.Begin(row, EnumName(baby));

    game.player.PlayUntil([&] { return game.IsActive("FinishConfetti"); }, "the confetti");
    game.WaitUntil(probe::IsLoading, "the way back");
    EXPECT_TRUE(BabyNeedController::GetNeedSatisfied(baby));
    game.player.PlayToEnd();

    EXPECT_EQ(Played(game), StoryOf(row));
    EXPECT_EQ(probe::SceneName(), "NewSelectionMenu");
    EXPECT_EQ(Progress::game().quantityCompletedTasks, 1);
    const bool wasLast = row + 1 == std::ssize(arrGameRoomSequence().All());
    EXPECT_EQ(Progress::game()._isRandomForArrays_GameRoom, wasLast);
    if (!wasLast) EXPECT_EQ(Playroom::Row(), row + 1);
}

INSTANTIATE_TEST_SUITE_P(GameRoom, GameRoomRow, testing::Range(0, 19));

}  // namespace
}  // namespace nursery::gameroom
