#include "engine/core/clock.h"
#include "game/rooms/gameroom/gameroom_rows.h"
#include "game/state/needs/baby_need_controller.h"
#include "tests/harness/players/house_player.h"
#include "tests/playthroughs/gameroom/playroom.h"

namespace nursery::gameroom {
namespace {

/// What a child does for each entry of the table.
const std::string kActivities[kEntries] = {"rattle ", "crank ", "dress ", "tower ", "gifts ", "pyramid ", "puzzle ", ""};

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

/// Watches where the hand goes, and does the same.
void CopyTheHand(Playroom& game) {
    game.TapAt(game.WaitForHint());
    game.Wait(0.5f);
}

class GameRoomRun : public testing::TestWithParam<int> {};

TEST_P(GameRoomRun, AChildWhoOnlyCopiesTheHandGetsThrough) {
    Playroom game({.framesPerSecond = 20});
    game.Begin(GetParam());
    while (probe::SceneName() == "GameRoom") {
        if (Time::Now() > 400) game.Stuck("the end of the visit");
        probe::Hints().empty() ? game.Wait(0.1f) : CopyTheHand(game);
    }
    EXPECT_EQ(Progress::game().quantityCompletedTasks, 1);
}

TEST_P(GameRoomRun, MischiefAtEveryStepLeavesNothingStuck) {
    Playroom game({.seed = static_cast<std::uint32_t>(GetParam()), .framesPerSecond = 20});
    game.Begin(GetParam());
    for (int bout = 0; bout < 30 && probe::SceneName() == "GameRoom" && !probe::IsLoading(); ++bout) {
        game.PlayMonkey(3);
        game.player.Act();
    }
    game.player.PlayToEnd();
    EXPECT_EQ(Playroom::Row(), GetParam() + 1);
}

TEST_P(GameRoomRun, AChildWhoTouchesAtRandomGetsThroughInTheEnd) {
    Playroom game({.framesPerSecond = 20});
    game.Begin(GetParam());
    while (Progress::game().quantityCompletedTasks == 0) {
        if (Time::UnscaledNow() > 1500) game.Stuck("the end of the visit");
        game.PlayMonkey(1);
    }
}

// The rattles, the music box and the wardrobe, alone and together.
INSTANTIATE_TEST_SUITE_P(GameRoom, GameRoomRun, testing::Values(0, 1, 5));

class GameRoomStep : public testing::TestWithParam<std::string> {};

TEST_P(GameRoomStep, CanBeLeftForHomeWithoutATraceAndTakenUpAgain) {
    Playroom game({.framesPerSecond = 20});
    game.Begin(5);
    game.PlayUpTo(GetParam());
    game.GoHome();
    game.Wait(8);  // Long enough for any hint or timer that was left behind.
    EXPECT_FALSE(Playroom::Music().IsMuted());
    EXPECT_FALSE(game.IsPlaying("MusBox_melody"));

    game.Enter("Tiba", kPlayStep);
    game.player.PlayToEnd();
    EXPECT_EQ(Progress::game().quantityCompletedTasks, 1);
}

INSTANTIATE_TEST_SUITE_P(GameRoom, GameRoomStep,
                         testing::Values("RattlePanel0", "Rattles", "MusicBox", "Shelf1_0", "Confirm"),
                         [](const auto& step) { return step.param; });

TEST(GameRoomVisit, IsReachedFromTheHouseAndPaid) {
    Game game({.framesPerSecond = 20});
    BabyNeedController::SetNeed(Babyes::Kitty, Task::GameRoom);
    game.Open("NewSelectionMenu");
    house_player::Arrive(game);
    const int coins = probe::Coins();
    house_player::SendToRoom(game, "Kitty", "Playroom");
    game.WaitForScene("GameRoom");
    PlayGameRoom(game);
    house_player::Arrive(game);
    game.WaitUntil([coins] { return probe::Coins() > coins; }, "the reward");
}

TEST(GameRoomVisit, SavedValuesOutOfRangeFallBackToTheFirstOfEverything) {
    Playroom game({.framesPerSecond = 20});
    game.WaitForScene("MainMenu");
    GameRecord& record = Progress::game();
    record.ChoosedBabyes = static_cast<Babyes>(42);
    record.GameRoomMGCounter = 19;
    record.SetLastMinigameIndexByType(Babyes::Tiba, 8);
    game.Open("GameRoom");

    game.WaitForTarget("RattlePanel0");
    EXPECT_EQ(Playroom::Baby().BabyType(), Babyes::Tiba);
    game.player.PlayToEnd();
    EXPECT_EQ(Played(game), "rattle crank ");
    EXPECT_EQ(Playroom::Row(), 1);
}

TEST(GameRoomVisit, InFreePlayAVisitResumedNearItsEndStillReachesTheFinale) {
    Playroom game({.framesPerSecond = 20});
    game.WaitForScene("MainMenu");
    Progress::game().typeGame = TypeGame::Random;
    Progress::game().SetLastMinigameIndexByType(Babyes::Tiba, 6);
    game.Open("GameRoom");
    game.Wait(1.5f);
    EXPECT_FALSE(game.IsActive("WishCloud"));
    game.player.PlayToEnd();
    EXPECT_EQ(probe::SceneName(), "NewSelectionMenu");
    EXPECT_LE(game.player.Played().size(), 2U);
}

}  // namespace
}  // namespace nursery::gameroom
