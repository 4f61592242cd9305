/*
 * Plays kitchen meals that start and end in the hub. The parameterised test writes a task into the
 * saved record, enters from Panda's button and compares the exact sequence of activities played,
 * then the praise and the record. The last test makes three visits in one game, so the count of
 * finished tasks carries over from one visit to the next.
 */
#include "game/rooms/kitchen/older/kitchen_view.h"
#include "tests/harness/players/older_hub_tasks.h"
#include "tests/harness/players/older_kitchen_player.h"
#include "tests/playthroughs/older_hub/hub_visit.h"

namespace nursery::kitchen {
namespace {

using Played = std::vector<std::string>;

struct Meal {
    TasksNames task;
    Played played;
    // Meals that name no screen get this one; the last two instances override it with a narrower
    // and a wider shape.
    IVec2 screen{1280, 720};
};

const Played kBottleRun{"Bib", "Bottle", "shake", "wipe", "fly", "Сookies"};
const Played kPorridgeRun{"Bib", "Porridge", "shake", "spoon", "Blender", "shake", "wipe", "fly", "Сookies"};

class OlderKitchenMeals : public testing::TestWithParam<Meal> {};

/// The hub gives Panda the meal, and the child plays it by touch from her button back to the hub.
TEST_P(OlderKitchenMeals, AreGivenInTheHubPlayedByTouchAndPraised) {
    Game game(Older({.size = GetParam().screen}));
    hub::Visit(game);
    const int panda = static_cast<int>(SlotOf(Babyes::Panda));
    GameRecord& record = Progress::game();
    // The 1 goes to index 3, while the check at the end reads the entry at Panda's slot. Both must
    // mean the same slot, or that check proves nothing.
    record.ChildTaskControl = {0, 0, 0, 1, 0, 0};
    record.currentTask[Babyes::Panda] = static_cast<int>(GetParam().task);
    // The record was changed after the first visit, so the hub is visited again to open with the
    // new task in it.
    hub::Visit(game);
    game.Tap(hub::ButtonOf(panda));
    game.WaitForScene("Kitchen");
    game.Wait(3);
    game.Look("the bib is wished for");

    OlderKitchenPlayer player(game);
    player.PlayToEnd();
    EXPECT_EQ(player.Played(), GetParam().played);
    game.WaitForScene(hub::kOlderHub);
    EXPECT_TRUE(hub::IsPraising(game));
    EXPECT_EQ(record.savedSteps[Babyes::Panda].at(0), static_cast<int>(GetParam().task));
    EXPECT_NE(record.ChildTaskControl.at(static_cast<std::size_t>(panda)), 1);
}

INSTANTIATE_TEST_SUITE_P(OlderKitchen, OlderKitchenMeals,
                         testing::Values(Meal{TasksNames::TG_Feed_a_bottle, kBottleRun},
                                         Meal{TasksNames::TG_Feed_with_pap, kPorridgeRun},
                                         Meal{TasksNames::TG_Feed_a_bottle, kBottleRun, {1024, 768}},
                                         Meal{TasksNames::TG_Feed_with_pap, kPorridgeRun, {2520, 1080}}));

}  // namespace
}  // namespace nursery::kitchen

namespace nursery::kitchen {
namespace {

/// Kitchen visits from the hub, one after another: each is praised, and the gift comes whenever the count of finished
/// tasks comes round to the third.
TEST(OlderKitchen, VisitsInARowArePraisedAndEveryThirdTaskBringsTheGift) {
    Game game(Older());
    int gifts = 0;
    for (int visit = 0; visit < 3; ++visit) {
        const TasksNames meal = visit % 2 == 0 ? TasksNames::TG_Feed_a_bottle : TasksNames::TG_Feed_with_pap;
        TapBabyWithTask(game, meal);
        OlderKitchenPlayer(game).PlayToEnd();
        game.WaitForScene(hub::kOlderHub);
        EXPECT_TRUE(hub::IsPraising(game)) << visit;
        game.Wait(1.5f);
        const bool isGiftDue = Progress::game().quantityCompletedTasks == 0;
        EXPECT_EQ(IsGiftShown(game), isGiftDue) << visit;
        if (isGiftDue) {
            game.Look("the gift");
            ++gifts;
        }
    }
    // Three finished tasks in a row pass the turn of the count wherever it began: from 1, for
    // example, it goes 2, 0, 1, which gives one gift.
    EXPECT_GE(gifts, 1);
}

}  // namespace
}  // namespace nursery::kitchen
