#include "engine/core/clock.h"
#include "game/rooms/gameroom/gameroom_rows.h"
#include "game/state/needs/baby_need_controller.h"
#include "tests/harness/older_rooms.h"
#include "tests/harness/players/house_player.h"
#include "tests/playthroughs/gameroom/playroom.h"

namespace nursery::gameroom {
namespace {

/// What a child does for each entry of the table.
const std::string kActivities[kEntries] = {"rattle ", "crank ",   "dress ",  "tower ",
                                           "gifts ",  "pyramid ", "puzzle ", ""};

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

/// Watches where the hand goes, and does the same: a tap where it taps, a drag where it drags.
void CopyTheHand(Playroom& game) {
    std::vector<Vec2> way{game.WaitForHint()};
    for (int look = 0; look < 8 && !probe::Hints().empty(); ++look) {
        game.Wait(0.15f);
        if (!probe::Hints().empty()) way.push_back(probe::Hints().front());
    }
    const auto farthest =
        std::ranges::max_element(way, {}, [&](Vec2 stop) { return glm::distance(way.front(), stop); });
    game.GrabAt(way.front());
    if (glm::distance(way.front(), *farthest) > 60) game.SlideTo(*farthest);
    game.Release();
    game.Wait(0.3f);
}

/// The puzzle shows the way with a ghost of the piece, which flies from the piece to its place.
void FollowTheGhost(Playroom& game) {
    constexpr float kFlight = 2.6f;
    const Vec2 from = game.PlaceOf("Ghost");
    game.Wait(kFlight);
    if (!game.IsActive("Ghost")) return;
    game.GrabAt(from);
    game.SlideTo(game.PlaceOf("Ghost"), 0.6f);
    game.Release();
}

/// With no hand to copy, follows the puzzle's ghost, or does what the voice asks if it asks for a tap: the crane's
/// "Tap to drop the block".
void DoAsTold(Playroom& game) {
    if (game.IsActive("Ghost")) return FollowTheGhost(game);
    if (game.IsTarget("Tower") && game.IsPlaying("tg-89")) game.TapAt(game.PlaceOf("Tower/Bloks/FirstBlock"));
    game.Wait(0.1f);
}

class GameRoomRun : public testing::TestWithParam<int> {};

TEST_P(GameRoomRun, AChildWhoOnlyFollowsTheHandAndTheVoiceGetsThrough) {
    Playroom game({.framesPerSecond = 20});
    game.Begin(GetParam());
    while (probe::SceneName() == "GameRoom") {
        if (Time::Now() > 400) game.Stuck("the end of the visit");
        probe::Hints().empty() ? DoAsTold(game) : CopyTheHand(game);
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
    const bool wasLast = GetParam() + 1 == std::ssize(arrGameRoomSequence().All());
    EXPECT_EQ(Progress::game()._isRandomForArrays_GameRoom, wasLast);
    if (!wasLast) EXPECT_EQ(Playroom::Row(), GetParam() + 1);
}

/// Random drags set a puzzle piece only when they happen to end within a unit of its place, anywhere on the screen.
/// In the rows with the puzzle the child needs some 20 minutes, and as much as 90 with some luck, against two minutes
/// for all the rest.
constexpr float kRandomChildPatience = 10000;

class GameRoomRandomChild : public testing::TestWithParam<int> {};

TEST_P(GameRoomRandomChild, WhoTouchesAtRandomGetsThroughInTheEnd) {
    Playroom game({.framesPerSecond = 20});
    game.Begin(GetParam());
    while (Progress::game().quantityCompletedTasks == 0) {
        if (Time::UnscaledNow() > kRandomChildPatience) game.Stuck("the end of the visit");
        game.PlayMonkey(1);
    }
}

// The rattles, the music box and the wardrobe, alone and together; the toys of the panel; and all seven.
INSTANTIATE_TEST_SUITE_P(GameRoom, GameRoomRun, testing::Values(0, 1, 5, 10, 17, 18));
INSTANTIATE_TEST_SUITE_P(GameRoom, GameRoomRandomChild, testing::Range(0, 19));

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

// The resume point is the index of the toy that was played last, and is read back as a column of the row.
TEST(GameRoomVisit, AVisitLeftAfterTheWardrobeResumesAtTheFinale) {
    Playroom game({.framesPerSecond = 20});
    game.Begin(1);  // The wardrobe, then the gift box.
    auto& giftBox = game.Find("GiftBox/Box").Get<BaseMiniGame>();
    game.player.PlayUntil([&] { return giftBox.EnabledState; }, "the gift box's turn");
    game.GoHome();

    GameRoomPlayer again(game);
    game.Enter("Tiba", kPlayStep);
    again.PlayToEnd();
    EXPECT_TRUE(again.Played().empty());
    EXPECT_EQ(Progress::game().quantityCompletedTasks, 1);
    EXPECT_EQ(Playroom::Row(), 2);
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

class GameRoomTeddy : public testing::TestWithParam<bool> {};

// The teddy on the top shelf drops at a tap, in either generation, and comes to rest on the floor beneath.
TEST_P(GameRoomTeddy, DropsFromTheShelfAtATapAndLandsOnTheFloor) {
    /// The top of the ground that it lands on, in world units.
    constexpr float kFloorTop = -2.1f;
    Playroom game(GetParam() ? Older() : DriverOptions{});
    game.Begin(0);
    game.WaitForTarget("Teddy");
    const Transform& teddy = game.Find("Teddy").transform();
    ASSERT_GT(teddy.Position().y, 0) << "on the shelf";
    game.Tap("Teddy");
    game.Wait(0.3f);
    game.Look("the teddy falls");
    game.Wait(2.5f);
    EXPECT_NEAR(teddy.Position().y, kFloorTop, 0.1f) << "on the floor";
    EXPECT_FALSE(game.IsTarget("Teddy")) << "it falls once";
    game.Look("the teddy on the floor");
    game.Wait(1);
    EXPECT_NEAR(teddy.Position().y, kFloorTop, 0.1f) << "at rest";
}

INSTANTIATE_TEST_SUITE_P(GameRoom, GameRoomTeddy, testing::Bool());

}  // namespace
}  // namespace nursery::gameroom
