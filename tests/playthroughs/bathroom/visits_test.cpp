/*
 * Plays whole visits to the bathroom, up to the change to the diapers, and compares the steps
 * played with the table of rows. A row number is written into the saved record, Bath enters the
 * scene and a player acts until the end; the saved counter then tells whether the visit was booked
 * once. Further tests replace the skilled player with one that copies the hints or touches at
 * random, leave halfway, start from odd saved values or change the shape of the window.
 */
#include "engine/core/clock.h"
#include "game/rooms/bathroom/bathroom_rows.h"
#include "game/state/needs/baby_need_controller.h"
#include "tests/harness/players/diapers_player.h"
#include "tests/harness/players/house_player.h"
#include "tests/playthroughs/bathroom/bath.h"

namespace nursery::bathroom {
namespace {

constexpr int kPay = 10;

/// What a child goes through in that row.
std::string StepsOf(int row) {
    // An entry of the row is an index into this list. Names bring their own leading space and the
    // last one adds nothing, so entries 0, 2, 4 give " toys body shower", and substr(1) strips the
    // first space. A row without a named step would leave an empty string, on which substr(1)
    // throws.
    const std::vector<std::string> steps{" toys", " pistol", " body shower", " head shower", ""};
    std::string all;
    for (const int entry : arrBathsRoomSequence.All().at(static_cast<std::size_t>(row))) {
        all += steps.at(static_cast<std::size_t>(entry));
    }
    return all.substr(1);
}

bool IsInBath() {
    // A load in progress counts as having left, so loops that ask this stop touching a scene that
    // is on its way out.
    return probe::SceneName() == "BathsRoom" && !probe::IsLoading();
}

class BathRow : public testing::TestWithParam<int> {};

// The babies and the frame rates take turns from row to row.
TEST_P(BathRow, LeadsFromTheHouseThroughTheDryingAndBackWithCoins) {
    const int row = GetParam();
    // Row 8, for example, takes index 8 % 7 = 1 and runs at 144 frames per second.
    constexpr int kFrameRates[] = {60, 144, 20, 30, 20, 20, 30};
    const Babyes baby = kAllBabies[static_cast<std::size_t>(row) % std::size(kAllBabies)];
    Bath bath({.framesPerSecond = kFrameRates[row % 7]});
    Progress::game().BathsRoomMGCounter = row;
    bath.Open(house_player::kHouse);
    house_player::Arrive(bath);
    // The pay is awaited as this number plus 10, so it must be read once the house has settled and
    // before the visit earns anything.
    const int coins = probe::Coins();
    BabyNeedController::SetNeed(baby, Task::BathRoom);
    house_player::SendToRoom(bath, EnumName(baby), "Bathroom");
    bath.WaitForScene("BathsRoom");
    EXPECT_TRUE(bath.IsActive("Baby/" + EnumName(baby)));

    bath.player.PlayToEnd();
    EXPECT_EQ(bath.Played(), StepsOf(row));
    EXPECT_THAT(bath.Played(), testing::HasSubstr("shower"));
    EXPECT_EQ(Progress::game().BathsRoomMGCounter, row + 1);

    bath.WaitForTarget("Towel");
    bath.Look("drying");
    FinishDiaper(bath);
    bath.WaitUntil([baby] { return BabyNeedController::GetNeedSatisfied(baby); }, "the bath to be booked");
    house_player::Arrive(bath);
    bath.WaitUntil([coins] { return probe::Coins() == coins + kPay; }, "the pay");
    // The step index is back at 0, so this baby's next visit starts at the beginning of a row and
    // not in the middle.
    EXPECT_EQ(Progress::game().GetLastMinigameIndexByType(baby), 0);
}

// Range leaves out its end, so rows 0 to 17 are played; 18 is the first number past them and is
// used below for the random draw.
INSTANTIATE_TEST_SUITE_P(Bathroom, BathRow, testing::Range(0, 18));

/// Watches where the hand goes for one pass, and does the same.
void CopyTheHand(Bath& bath) {
    std::vector<Vec2> way{bath.WaitForHint()};
    // Up to 20 looks, 0.2 s apart, follow the hand for four seconds at most. The hints are asked
    // for again after each wait, since the hand may have gone by then and front() of an empty list
    // is undefined.
    for (int look = 0; look < 20 && !probe::Hints().empty(); ++look) {
        bath.Wait(0.2f);
        if (!probe::Hints().empty()) way.push_back(probe::Hints().front());
    }
    bath.GrabAt(way.front());
    // A hand that stays put gives a list of equal places, so the finger is held there instead of
    // tapping.
    for (const Vec2& place : way) bath.SlideTo(place, 0.15f);
    bath.Release();
}

class BathChild : public testing::TestWithParam<int> {};

TEST_P(BathChild, WhoOnlyCopiesTheHandGetsThrough) {
    Bath bath({.framesPerSecond = 30});
    bath.Begin(GetParam());
    while (IsInBath()) {
        if (Time::Now() > 240) bath.Stuck("the end of the bath");
        probe::Hints().empty() ? bath.Wait(0.1f) : CopyTheHand(bath);
    }
    bath.WaitForScene("Diapers");
}

TEST_P(BathChild, WhoMakesMischiefAtEveryStepLeavesNothingStuck) {
    Bath bath({.seed = static_cast<std::uint32_t>(GetParam()), .framesPerSecond = 30});
    bath.Begin(GetParam());
    for (int bout = 0; bout < 25 && IsInBath(); ++bout) {
        bath.PlayMonkey(4);
        // The random touches may have ended the bath, so this is checked again before the player
        // acts.
        if (IsInBath()) bath.player.Act();
    }
    bath.player.PlayToEnd();
    // Whatever the mischief set off, the row must be counted exactly once.
    EXPECT_EQ(Progress::game().BathsRoomMGCounter, GetParam() + 1);
}

TEST_P(BathChild, WhoTouchesAtRandomGetsThroughInTheEnd) {
    Bath bath({.framesPerSecond = 20});
    bath.Begin(GetParam());
    while (Progress::game().BathsRoomMGCounter == GetParam()) {
        if (Time::UnscaledNow() > 1500) bath.Stuck("the end of the bath");
        bath.PlayMonkey(1);
    }
}

// Each value is the row to play and, for the mischief, also the seed of the random touches.
INSTANTIATE_TEST_SUITE_P(Bathroom, BathChild, testing::Values(0, 1, 2, 6));

class BathStage : public testing::TestWithParam<std::string> {};

TEST_P(BathStage, CanBeLeftForHomeAndTheBathTakenUpAgain) {
    Bath bath({.framesPerSecond = 20});
    bath.Begin(kLongRow);
    bath.PlayUpTo(GetParam());
    bath.Tap("Home");
    bath.WaitForScene("NewSelectionMenu");
    bath.Wait(6);  // Long enough for any hint or timer that was left behind.
    EXPECT_FALSE(bath.IsPlaying("Dush"));

    bath.Enter("Tiba", static_cast<int>(Task::BathRoom));
    bath.player.PlayToEnd();
    // Two entries into the scene still count as one visit.
    EXPECT_EQ(Progress::game().BathsRoomMGCounter, kLongRow + 1);
}

INSTANTIATE_TEST_SUITE_P(Bathroom, BathStage,
                         testing::Values("Toys2", "Tick", "Games1", "Pistol", "Sponge", "Shower", "ShampooBottle",
                                         "HeadFoam"),
                         [](const auto& stage) { return stage.param; });

TEST(BathVisit, GoingHomeAsTheConfettiEndsGoesHomeAndLeavesOnlyTheTowel) {
    Bath bath({.framesPerSecond = 30});
    bath.Begin(kBodyRow, "Puppy");
    bath.player.PlayUntil([&] { return bath.IsPlaying("tg-90"); }, "the towel");
    bath.Wait(0.6f);
    bath.Look("wish");
    bath.WaitForSound("tadam6");
    bath.Wait(0.8f);
    bath.Look("confetti");
    bath.Wait(1.9f);
    bath.Tap("Home");
    bath.WaitForScene("NewSelectionMenu");
    // Home is tapped 0.8 + 1.9 = 2.7 s after the sound, when the row is not yet booked. The second
    // visit reaches the diapers without a touch from the player, and by then the counter has moved
    // on.
    EXPECT_EQ(Progress::game().BathsRoomMGCounter, kBodyRow);

    bath.Enter("Puppy", static_cast<int>(Task::BathRoom));
    bath.WaitForScene("Diapers");
    EXPECT_EQ(Progress::game().BathsRoomMGCounter, kBodyRow + 1);
}

TEST(BathVisit, OnceTheRowsAreUsedUpOneIsDrawnAndKeptForTheWholeVisit) {
    Bath bath({.framesPerSecond = 20});
    bath.Begin(18);
    bath.Wait(1);
    // Read only after a second, when the drawn row has taken the place of 18. A drawn row stays in
    // the counter to the end, while a row played in order moves it on by one.
    const int drawn = Progress::game().BathsRoomMGCounter;
    EXPECT_TRUE(Progress::game()._isRandomForArrays_BathRoom);

    bath.player.PlayToEnd();
    EXPECT_EQ(bath.Played(), StepsOf(drawn));
    EXPECT_EQ(Progress::game().BathsRoomMGCounter, drawn);
}

TEST(BathVisit, SavedValuesOutOfRangeFallBackToTheFirstOfEverything) {
    Bath bath({.framesPerSecond = 20});
    bath.WaitForScene("MainMenu");
    GameRecord& game = Progress::game();
    // No baby, a negative row and a step index of 5 must turn into Tiba, row 0 and its first step,
    // so the counter ends at 0 + 1.
    game.ChoosedBabyes = Babyes::None;
    game.BathsRoomMGCounter = -7;
    game.SetLastMinigameIndexByType(Babyes::Tiba, 5);
    bath.Open("BathsRoom");

    EXPECT_TRUE(bath.IsActive("Baby/Tiba"));
    bath.player.PlayToEnd();
    EXPECT_EQ(bath.Played(), "toys body shower");
    EXPECT_EQ(game.BathsRoomMGCounter, 1);
}

class BathWindow : public testing::TestWithParam<IVec2> {};

TEST_P(BathWindow, OfAnyShapeShowsAllThatTheBathNeeds) {
    Bath bath({.size = GetParam(), .framesPerSecond = 20, .language = "Russian"});
    bath.Begin(kLongRow, "Unicorn");
    for (const char* stage : {"Tick", "Games1", "Sponge", "Shower", "ShampooBottle"}) {
        bath.PlayUpTo(stage);
        bath.WaitForHint();
        bath.Wait(0.5f);
        bath.Look(stage);
    }
    bath.player.PlayToEnd();
}

// Names within a suite must be unique, so a further size needs a width other than 1024 and 1680.
INSTANTIATE_TEST_SUITE_P(Bathroom, BathWindow, testing::Values(IVec2(1024, 768), IVec2(1680, 720)),
                         [](const auto& window) { return std::to_string(window.param.x); });

}  // namespace
}  // namespace nursery::bathroom
