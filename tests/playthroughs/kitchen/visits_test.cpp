/*
 * Plays whole kitchen visits: every row of both menus, rows under clumsy or random touching, meals
 * left and taken up again, and odd saved values or window shapes. Most tests are run over a Visit,
 * a task with a row index, and set it up through Meal::Begin. The player then carries the meal on,
 * and the outcome is read from Progress::game() and from the list of steps it played.
 */
#include <fmt/ranges.h>

#include "engine/content/content.h"
#include "engine/core/clock.h"
#include "game/rooms/kitchen/kitchen_rows.h"
#include "game/state/campaign/game_manager.h"
#include "game/state/needs/baby_need_controller.h"
#include "tests/playthroughs/kitchen/meal.h"

namespace nursery::kitchen {
namespace {

struct Visit {
    Task run;
    int row;
};

// Task and row together keep the names in a suite apart, as GoogleTest requires: porridge row 10
// becomes "Porridge10".
std::string NameOf(const testing::TestParamInfo<Visit>& info) {
    return (info.param.run == kBottle ? "Bottle" : "Porridge") + std::to_string(info.param.row);
}

const VisitRows& RowsOf(Task run) {
    return run == kBottle ? arrBottleSequence() : arrPorridgeSequences();
}

// Built from the room's own tables, so a row added there is played without a change here.
std::vector<Visit> EveryRow() {
    std::vector<Visit> visits;
    for (const Task run : {kBottle, kPorridge}) {
        for (int row = 0; row < std::ssize(RowsOf(run).All()); ++row) visits.push_back({run, row});
    }
    return visits;
}

/// What a child goes through in that row.
std::string MenuOf(Visit visit, bool swatsFlies) {
    const std::string fly = swatsFlies ? " fly" : " fly dummy";
    // Indexed by the numbers in a row, which differ between the menus: the fly is 2 for the bottle
    // and 3 for porridge. The words must match the player's own. A bottle row of 0, 1, 3, 4 gives
    // "bib milk wipe cookies", the last entry adding nothing.
    const std::vector<std::string> bottle{"bib", " milk wipe", fly, " cookies", ""};
    const std::vector<std::string> porridge{"bib", " porridge spoon", " juice wipe", fly, " cookies", ""};
    std::string menu;
    for (const int entry : RowsOf(visit.run).All().at(static_cast<std::size_t>(visit.row))) {
        menu += (visit.run == kBottle ? bottle : porridge).at(static_cast<std::size_t>(entry));
    }
    return menu;
}

std::string Played(const Meal& meal) {
    return fmt::format("{}", fmt::join(meal.player.Played(), " "));
}

class KitchenRow : public testing::TestWithParam<Visit> {};

// The babies, the frame rates and the fly's fate take turns from row to row.
TEST_P(KitchenRow, IsPlayedToItsEndAndBooked) {
    const auto [run, row] = GetParam();
    // Five frame rates against two fates of the fly, so the pairs repeat only after ten rows: row
    // 2 runs at 30 with a swat, row 7 at 30 with a bite.
    constexpr int kFrameRates[] = {60, 20, 30, 20, 144};
    const Babyes baby = kAllBabies[static_cast<std::size_t>(row) % std::size(kAllBabies)];
    Meal meal({.framesPerSecond = kFrameRates[row % 5]});
    meal.player.swatsFlies = row % 2 == 0;
    meal.Begin(run, row, EnumName(baby));

    // Stops as soon as loading starts: the need has to be marked satisfied before the house opens,
    // pays and clears it.
    meal.player.PlayUntil(probe::IsLoading, "the way back");
    EXPECT_TRUE(BabyNeedController::GetNeedSatisfied(baby));
    meal.player.PlayToEnd();

    EXPECT_EQ(Played(meal), MenuOf(GetParam(), meal.player.swatsFlies));
    EXPECT_EQ(probe::SceneName(), "NewSelectionMenu");
    EXPECT_GT(Progress::game().IndicatorSatiety, 0.97f);
    EXPECT_EQ(Progress::game().quantityCompletedTasks, 1);
    // The house pays the meal as it opens: the reward shows, and the baby's need is gone.
    EXPECT_TRUE(meal.IsActive("RewardPanel/Panel"));
    EXPECT_EQ(BabyNeedController::GetNeed(baby), Task::None);
    EXPECT_EQ(Progress::game().GetLastMinigameIndexByType(baby), 0);
    const bool wasLast = row + 1 == std::ssize(RowsOf(run).All());
    // Finishing the last row switches its menu to random rows. The game is fresh and plays one
    // menu, so either flag will do; the counter is checked only for the rows before the last.
    EXPECT_EQ(Progress::game()._isRandomForArrays_Bottle || Progress::game()._isRandomForArrays_Porrige, wasLast);
    if (!wasLast) EXPECT_EQ(Meal::Row(run), row + 1);
}

INSTANTIATE_TEST_SUITE_P(Kitchen, KitchenRow, testing::ValuesIn(EveryRow()), NameOf);

/// Waits for a hand, watches where it goes, and does the same.
void CopyTheHand(Meal& meal) {
    std::vector<Vec2> way{meal.WaitForHint()};
    // Follows the hand for at most 12 looks of 0.2, or 2.4 in all. A hand that stays in one place
    // makes the copy a plain tap.
    for (int look = 0; look < 12 && !probe::Hints().empty(); ++look) {
        meal.Wait(0.2f);
        // Asked again because the hand may have gone during the wait, and front() needs a list
        // that is not empty.
        if (!probe::Hints().empty()) way.push_back(probe::Hints().front());
    }
    meal.GrabAt(way.front());
    for (const Vec2& place : way) meal.SlideTo(place, 0.15f);
    meal.Release();
}

class KitchenRun : public testing::TestWithParam<Visit> {};

TEST_P(KitchenRun, AChildWhoOnlyCopiesTheHandGetsThrough) {
    Meal meal({.framesPerSecond = 30});
    meal.Begin(GetParam().run, GetParam().row);
    while (probe::SceneName() == "Kitchen") {
        if (Time::Now() > 400) meal.Stuck("the end of the meal");
        // Both branches let game time pass, so the loop cannot spin without reaching the limit
        // above.
        probe::Hints().empty() ? meal.Wait(0.1f) : CopyTheHand(meal);
    }
    EXPECT_GT(Progress::game().IndicatorSatiety, 0.97f);
}

TEST_P(KitchenRun, MischiefAtEveryStepLeavesNothingStuck) {
    // The row doubles as the seed, so each visit gets mischief of its own that is the same on
    // every run.
    Meal meal({.seed = static_cast<std::uint32_t>(GetParam().row), .framesPerSecond = 30});
    meal.Begin(GetParam().run, GetParam().row);
    for (int bout = 0; bout < 25 && probe::SceneName() == "Kitchen" && !probe::IsLoading(); ++bout) {
        meal.PlayMonkey(4);
        // One sensible act after each bout of mischief, so that the meal moves on and later steps
        // get their share.
        meal.player.Act();
    }
    meal.player.PlayToEnd();
    // Exactly one row further: the mischief must not book the meal twice.
    EXPECT_EQ(Meal::Row(GetParam().run), GetParam().row + 1);
}

TEST_P(KitchenRun, AChildWhoTouchesAtRandomGetsThroughInTheEnd) {
    Meal meal({.framesPerSecond = 20});
    meal.Begin(GetParam().run, GetParam().row);
    // Counts finished meals instead of watching the scene, since leaving the kitchen does not mean
    // the meal was eaten.
    while (Progress::game().quantityCompletedTasks == 0) {
        if (Time::UnscaledNow() > 1500) meal.Stuck("the end of the meal");
        meal.PlayMonkey(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Kitchen, KitchenRun,
                         testing::Values(Visit{kBottle, 4}, Visit{kBottle, 6}, Visit{kPorridge, 10},
                                         Visit{kPorridge, 13}),
                         NameOf);

class KitchenStep : public testing::TestWithParam<std::string> {};

TEST_P(KitchenStep, CanBeLeftForHomeAndTheMealTakenUpAgain) {
    Meal meal({.framesPerSecond = 30});
    // A swatted fly brings no dummy, and DummyButton is one of the steps to stop at.
    meal.player.swatsFlies = false;
    meal.Begin(kPorridge, 15);
    meal.PlayUpTo(GetParam());
    meal.GoHome();
    meal.Wait(6);  // Long enough for any hint or timer that was left behind.
    EXPECT_FALSE(meal.IsPlaying("Fly_sound") || meal.IsPlaying("CleenFace"));

    meal.Enter("Tiba", static_cast<int>(kPorridge));
    meal.player.PlayToEnd();
    // Set by finishing the last porridge row, so it shows that the resumed meal was that same row
    // and was booked.
    EXPECT_TRUE(Progress::game()._isRandomForArrays_Porrige);
}

INSTANTIATE_TEST_SUITE_P(Kitchen, KitchenStep,
                         testing::Values("Bibs0", "BibGame", "Pap0", "ShakeButton", "Spoon", "Napkin", "Fly",
                                         "DummyButton", "Cookies0"),
                         [](const auto& step) { return step.param; });

TEST(KitchenVisit, AResumedMealKeepsItsBibAndItsSatiety) {
    Meal meal;
    meal.Begin(kBottle, 7);
    meal.Tap("Bibs1");
    meal.PlayUpTo("Fly");
    const float satiety = Meal::Satiety();
    // As much as three cookies give, 3 x 0.17. Were it zero, the comparison after the return would
    // prove little.
    ASSERT_NEAR(satiety, 0.51f, 0.01f);
    meal.GoHome();

    meal.Enter("Tiba", static_cast<int>(kBottle));
    meal.WaitForSound("tg-17");
    EXPECT_EQ(Meal::Satiety(), satiety);
    EXPECT_EQ(Meal::Baby()._bibRenderer->sprite, Content::GetSprite("sheets/bibs/Sailor"));
}

TEST(KitchenVisit, SavedValuesOutOfRangeFallBackToTheFirstOfEverything) {
    Meal meal;
    meal.WaitForScene("MainMenu");
    // The values are written straight into the record and the kitchen is opened without Begin,
    // which would put a valid row over the 99.
    GameRecord& game = Progress::game();
    game.ChoosedBabyes = Babyes::None;
    game.KitchenMGCounter_Porridge = 99;
    game.IndicatorSatiety = 7;
    game.SetLastMinigameIndexByType(Babyes::Tiba, 6);
    GameManager::instance().CurentCampaignStep = 42;
    meal.Open("Kitchen");

    EXPECT_EQ(Meal::Baby().BabyType(), Babyes::Tiba);
    meal.player.PlayToEnd();
    // The whole first porridge row, from the bib on: neither the saved step nor the saved satiety
    // may cut it short.
    EXPECT_EQ(Played(meal), "bib juice wipe porridge spoon");
}

TEST(KitchenVisit, OutsideTheCampaignTheBabyNeitherWishesNorFrets) {
    Meal meal;
    meal.WaitForScene("MainMenu");
    Progress::game().typeGame = TypeGame::Random;
    meal.Open("Kitchen");
    meal.WaitForSound("tg-7");
    meal.Wait(1);
    EXPECT_FALSE(meal.IsActive("WishCloud"));
    EXPECT_FALSE(KitchenController::Instance->IsAngry);
    meal.PlayUpTo("Spoon");
    // In the campaign this sound is playing when the spoon is offered.
    EXPECT_FALSE(meal.IsPlaying("tg-47"));
}

class KitchenWindow : public testing::TestWithParam<IVec2> {};

TEST_P(KitchenWindow, OfAnyShapeShowsAllThatTheMealNeeds) {
    Meal meal({.size = GetParam(), .framesPerSecond = 30, .language = "Russian"});
    meal.Begin(kPorridge, 15, "Giraffe");
    // Listed in the order the row brings them, because PlayUpTo can only go forward.
    for (const char* step : {"BibGame", "ShakeButton", "Spoon", "Cookies0"}) {
        meal.PlayUpTo(step);
        meal.Wait(1);
        meal.Look(step);
    }
    meal.player.PlayToEnd();
}

// The width alone names the test, so no two windows here may share one.
INSTANTIATE_TEST_SUITE_P(Kitchen, KitchenWindow, testing::Values(IVec2(1024, 768), IVec2(1680, 720)),
                         [](const auto& window) { return std::to_string(window.param.x); });

}  // namespace
}  // namespace nursery::kitchen
