/*
 * Plays whole visits to the bedroom by night and by day and checks the order of the activities,
 * the saved counters and the way back to the menu. The rows come from the game's own tables;
 * StoryOf turns a row into words, and Played joins the player's log into the same form for
 * comparison. Other tests copy the hint, touch at random, leave and return in the middle, or start
 * from unusual saved values and window shapes. In many of them quantityCompletedTasks shows that a
 * visit was booked once, even if it was entered twice.
 */
#include <fmt/ranges.h>

#include "engine/content/content.h"
#include "engine/core/clock.h"
#include "game/rooms/bedroom/bedroom_rows.h"
#include "game/state/needs/baby_need_controller.h"
#include "tests/harness/players/house_player.h"
#include "tests/playthroughs/bedroom/bedtime.h"

namespace nursery::bedroom {
namespace {

struct Visit {
    Task time;
    int row;
};

// Turns {kNight, 10} into "Night10". Names must be unique within a suite, and time and row
// together see to that.
std::string NameOf(const testing::TestParamInfo<Visit>& info) {
    return (info.param.time == kNight ? "Night" : "Day") + std::to_string(info.param.row);
}

const std::vector<VisitRows::Row>& RowsOf(Task time) {
    return (time == kNight ? arrBedroomNightSequences() : arrBedroomDaySequences()).All();
}

std::vector<Visit> EveryRow() {
    std::vector<Visit> visits;
    for (const Task time : {kNight, kDay}) {
        // A row added to either table gets its test without a change here. ssize is signed like
        // row, so the comparison does not mix signs.
        for (int row = 0; row < std::ssize(RowsOf(time)); ++row) visits.push_back({time, row});
    }
    return visits;
}

/// What a child goes through in that row.
std::string StoryOf(Visit visit, bool swatsMosquito) {
    // A bitten baby needs the pacifier as well, so the way the player treats the mosquito changes
    // the words expected.
    const std::string mosquito = swatsMosquito ? "mosquito " : "mosquito pacifier ";
    const std::vector<std::string> night{"lamp uncover ", "pacifier ", "build spin ", "crank ", ""};
    // Night and day number their activities differently: entry 1 is the pacifier by night and the
    // cover by day. The words carry their own trailing space, and at() throws on an entry outside
    // the list.
    const std::vector<std::string> day{"pacifier ", "cover ", "build spin ", mosquito, "rock ", "crank ", "lamp ", ""};
    std::string story;
    // Night entries 0, 1 and 2, for example, give "lamp uncover pacifier build spin ".
    for (const int entry : RowsOf(visit.time).at(visit.row)) story += (visit.time == kNight ? night : day).at(entry);
    return story;
}

std::string Played(const Bedtime& game) {
    // The space after the joined words matches the one StoryOf leaves at the end: "lamp" and
    // "uncover" become "lamp uncover ".
    return fmt::format("{} ", fmt::join(game.player.Played(), " "));
}

class BedroomRow : public testing::TestWithParam<Visit> {};

// The babies, the frame rates and the mosquito's fate take turns from row to row.
TEST_P(BedroomRow, IsPlayedToItsEndAndBooked) {
    const auto [time, row] = GetParam();
    const Babyes baby = kAllBabies[row % std::size(kAllBabies)];
    Bedtime game({.framesPerSecond = row == 1 ? 144 : row == 0 ? 60 : 20});
    game.player.swatsMosquito = row % 2 == 0 || row == 5 || row == 13;
    game.Begin(time, row, EnumName(baby));

    // Stops at the confetti, while the bedroom still exists, because the gauge is read through its
    // controller.
    game.player.PlayUntil([&] { return game.IsActive("FinishConfetti"); }, "the confetti");
    EXPECT_GT(Bedtime::Vivacity(), 0.99f);
    // A day visit ends in the dark and a night visit in the light.
    EXPECT_EQ(game.IsActive("Darkness"), time == kDay);
    // The need must be met by the time the way back starts loading, not only once the menu is
    // there.
    game.WaitUntil(probe::IsLoading, "the way back");
    EXPECT_TRUE(BabyNeedController::GetNeedSatisfied(baby));
    game.player.PlayToEnd();

    EXPECT_EQ(Played(game), StoryOf(GetParam(), game.player.swatsMosquito));
    EXPECT_EQ(probe::SceneName(), "NewSelectionMenu");
    EXPECT_EQ(Progress::game().quantityCompletedTasks, 1);
    // After the last row of a table the game goes over to random rows, so one of the flags is set
    // and the counter is not checked. After an earlier row both flags must be clear and the
    // counter one higher.
    const bool wasLast = row + 1 == std::ssize(RowsOf(time));
    EXPECT_EQ(Progress::game()._isRandomForArrays_Night || Progress::game()._isRandomForArrays_Day, wasLast);
    if (!wasLast) EXPECT_EQ(Bedtime::Row(time), row + 1);
}

INSTANTIATE_TEST_SUITE_P(Bedroom, BedroomRow, testing::ValuesIn(EveryRow()), NameOf);

/// Watches where the hand goes, and does the same.
void CopyTheHand(Bedtime& game) {
    std::vector<Vec2> way{game.WaitForHint()};
    // Six looks follow the hand for 1.2 s at most, but only its first and last places are used.
    // More than 60 apart makes a drag, such as from (0, 0) to (80, -30), about 85; anything nearer
    // is a tap.
    for (int look = 0; look < 6 && !probe::Hints().empty(); ++look) {
        game.Wait(0.2f);
        if (!probe::Hints().empty()) way.push_back(probe::Hints().front());
    }
    game.GrabAt(way.front());
    if (glm::distance(way.front(), way.back()) > 60) game.SlideTo(way.back());
    game.Release();
}

class BedroomRun : public testing::TestWithParam<Visit> {};

TEST_P(BedroomRun, AChildWhoOnlyCopiesTheHandGetsThrough) {
    Bedtime game({.framesPerSecond = 20});
    game.Begin(GetParam().time, GetParam().row);
    while (probe::SceneName() == "Bedroom") {
        if (Time::Now() > 400) game.Stuck("the end of the visit");
        // With no hand to copy, the wait lets the game run on until the next one appears.
        probe::Hints().empty() ? game.Wait(0.1f) : CopyTheHand(game);
    }
    EXPECT_EQ(Progress::game().quantityCompletedTasks, 1);
}

TEST_P(BedroomRun, MischiefAtEveryStepLeavesNothingStuck) {
    Bedtime game({.seed = static_cast<std::uint32_t>(GetParam().row), .framesPerSecond = 20});
    game.Begin(GetParam().time, GetParam().row);
    // A load in progress counts as having left, so no further mischief is made on the way out.
    for (int bout = 0; bout < 30 && probe::SceneName() == "Bedroom" && !probe::IsLoading(); ++bout) {
        game.PlayMonkey(3);
        game.player.Act();
    }
    game.player.PlayToEnd();
    // One higher and no more: the mischief may neither skip the row nor book it twice.
    EXPECT_EQ(Bedtime::Row(GetParam().time), GetParam().row + 1);
}

TEST_P(BedroomRun, AChildWhoTouchesAtRandomGetsThroughInTheEnd) {
    Bedtime game({.framesPerSecond = 20});
    game.Begin(GetParam().time, GetParam().row);
    while (Progress::game().quantityCompletedTasks == 0) {
        if (Time::UnscaledNow() > 1500) game.Stuck("the end of the visit");
        game.PlayMonkey(1);
    }
}

// The mischief test expects the counter to rise by one, which is not promised for the last row of
// a table, so the rows chosen here need another one after them.
INSTANTIATE_TEST_SUITE_P(Bedroom, BedroomRun, testing::Values(Visit{kNight, 10}, Visit{kDay, 11}, Visit{kDay, 14}),
                         NameOf);

class BedroomStep : public testing::TestWithParam<std::string> {};

TEST_P(BedroomStep, CanBeLeftForHomeWithoutATraceAndTakenUpAgain) {
    // Only the night's blanket needs a night visit. Day row 15 therefore has to contain all the
    // other targets listed below, or PlayUpTo would have nothing to stop at.
    const Task time = GetParam() == "NightBlanket" ? kNight : kDay;
    Bedtime game({.framesPerSecond = 20});
    // Read before the visit, since steps such as the music box interfere with the music while they
    // run.
    const float volume = Bedtime::Music().Volume();
    game.Begin(time, time == kNight ? 0 : 15);
    game.PlayUpTo(GetParam());
    game.GoHome();
    game.Wait(6);  // Long enough for any hint or timer that was left behind.
    EXPECT_FALSE(Bedtime::Music().IsMuted());
    EXPECT_EQ(Bedtime::Music().Volume(), volume);
    for (const char* loop : {"MusBox_melody", "SleepMollo", "buzzing mosquito_sound"})
        EXPECT_FALSE(game.IsPlaying(loop));

    game.Enter("Tiba", static_cast<int>(time));
    game.player.PlayToEnd();
    EXPECT_EQ(Progress::game().quantityCompletedTasks, 1);
}

INSTANTIATE_TEST_SUITE_P(Bedroom, BedroomStep,
                         testing::Values("NightBlanket", "Pacifiers0", "Blankets0", "Toys0", "Mobile", "Mosquito",
                                         "Cradle", "MusicBox", "Lamp"),
                         [](const auto& step) { return step.param; });

TEST(BedroomVisit, IsReachedFromTheHouseAndPaid) {
    Game game({.framesPerSecond = 20});
    BabyNeedController::SetNeed(Babyes::Panda, kDay);
    game.Open("NewSelectionMenu");
    house_player::Arrive(game);
    const int coins = probe::Coins();
    house_player::SendToRoom(game, "Panda", "Bedroom");
    game.WaitForScene("Bedroom");
    PlayBedroom(game);
    house_player::Arrive(game);
    // Any increase will do; the size of the reward is not checked here.
    game.WaitUntil([coins] { return probe::Coins() > coins; }, "the reward");
}

TEST(BedroomVisit, ANightResumedPastTheLampIsLitAndKeepsItsVivacity) {
    Bedtime game({.framesPerSecond = 20});
    game.Begin(kNight, 0);
    game.PlayUpTo("Tops0");
    game.GoHome();

    game.Enter("Tiba", static_cast<int>(kNight));
    game.WaitForTarget("Pacifiers0");
    EXPECT_FALSE(game.IsActive("Darkness") || game.IsActive("NightBlanket"));
    // In the lamp test the same row stands at 0.25 after the lamp and 0.5 after the blanket. Here
    // 0.75 must stand after the return, so the gauge does not start over.
    EXPECT_NEAR(Bedtime::Vivacity(), 0.75f, 0.01f);
}

TEST(BedroomVisit, ADayResumedPastTheBlanketFindsTheBabyCovered) {
    Bedtime game({.framesPerSecond = 20});
    Progress::game().SetBlanketByType(Babyes::Tiba, 3);
    // Index 2 makes the visit begin at its third entry. The covering is not played here, so the
    // blanket must be put on from the saved choice, 3.
    Progress::game().SetLastMinigameIndexByType(Babyes::Tiba, 2);
    game.Begin(kDay, 15);
    game.WaitForTarget("Tops0");
    EXPECT_TRUE(game.IsActive("DayBlanket"));
    EXPECT_EQ(game.SpriteOf("DayBlanket"), Content::GetSprite("sheets/blankets/Meadow"));
}

TEST(BedroomVisit, SavedValuesOutOfRangeFallBackToTheFirstOfEverything) {
    Bedtime game({.framesPerSecond = 20});
    game.WaitForScene("MainMenu");
    GameRecord& record = Progress::game();
    // No baby, a row and a step past the end, and blanket numbers below and above the range must
    // turn into Tiba, the first row from its first step and the first blanket.
    record.ChoosedBabyes = Babyes::None;
    record.BedroomMGCounter_Night = 14;
    record.Bedcover = -3;
    record.ChildOdejalkaControl.assign(kBabyCount, 99);
    record.SetLastMinigameIndexByType(Babyes::Tiba, 6);  // As a day visit leaves it.
    game.Open("Bedroom");

    game.WaitForTarget("Lamp");
    EXPECT_EQ(Bedtime::Baby().BabyType(), Babyes::Tiba);
    EXPECT_EQ(game.SpriteOf("NightBlanket"), Content::GetSprite("sheets/blankets/Stars"));
    game.player.PlayToEnd();
    EXPECT_EQ(Played(game), "lamp uncover pacifier build spin ");
}

TEST(BedroomVisit, InFreePlayTheMusicBoxEndsTooAndTheBabyHasNoWishes) {
    Bedtime game({.framesPerSecond = 20});
    game.WaitForScene("MainMenu");
    // The type of game and the row are set before the scene opens, so that it starts with them.
    Progress::game().typeGame = TypeGame::Random;
    Bedtime::Row(kNight) = 1;
    game.Open("Bedroom");
    // In the lamp test the wish is looked at after a wait of this length, so a cloud would be
    // showing by now.
    game.Wait(1.5f);
    EXPECT_FALSE(game.IsActive("WishCloud"));
    game.player.PlayToEnd();
    EXPECT_EQ(Played(game), "lamp uncover pacifier crank ");
}

class BedroomWindow : public testing::TestWithParam<IVec2> {};

TEST_P(BedroomWindow, OfAnyShapeShowsAllThatBedtimeNeeds) {
    Bedtime game({.size = GetParam(), .framesPerSecond = 20, .language = "Russian"});
    game.Begin(kDay, 4, "Giraffe");
    for (const char* step : {"Rope/Tick", "Bench/Tick", "Mobile"}) {
        game.PlayUpTo(step);
        game.Wait(1);
        game.Look("step");
    }
    // The darkness is a state of the room and not something to touch, so PlayUntil is given a
    // condition where PlayUpTo would wait for a target.
    game.player.PlayUntil([&] { return game.IsActive("Darkness"); }, "the dark");
    game.Wait(2.5f);
    game.Look("dark");
    game.player.PlayToEnd();
}

// The width alone names the test, so two sizes of equal width would clash.
INSTANTIATE_TEST_SUITE_P(Bedroom, BedroomWindow, testing::Values(IVec2(1024, 768), IVec2(1680, 720)),
                         [](const auto& window) { return std::to_string(window.param.x); });

}  // namespace
}  // namespace nursery::bedroom
