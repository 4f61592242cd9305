#include "game/rooms/kitchen/older/kitchen_view.h"
#include "tests/playthroughs/older_hub/hub_visit.h"
#include "tests/playthroughs/older_kitchen/older_kitchen.h"

namespace nursery::kitchen {
namespace {

using Played = std::vector<std::string>;

struct Meal {
    TasksNames task;
    Played played;
};

class OlderKitchenMeals : public testing::TestWithParam<Meal> {};

/// The hub gives Panda the meal, and the child plays it by touch from her button back to the hub.
TEST_P(OlderKitchenMeals, AreGivenInTheHubPlayedByTouchAndPraised) {
    Game game(Older());
    hub::Visit(game);
    const int panda = static_cast<int>(SlotOf(Babyes::Panda));
    GameRecord& record = Progress::game();
    record.ChildTaskControl = {0, 0, 0, 1, 0, 0};
    record.currentTask[Babyes::Panda] = static_cast<int>(GetParam().task);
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

INSTANTIATE_TEST_SUITE_P(
    OlderKitchen, OlderKitchenMeals,
    testing::Values(Meal{TasksNames::TG_Feed_a_bottle, {"Bib", "Bottle", "shake", "wipe", "fly", "Сookies"}},
                    Meal{TasksNames::TG_Feed_with_pap,
                         {"Bib", "Porridge", "shake", "spoon", "Blender", "shake", "wipe", "fly", "Сookies"}}));

}  // namespace
}  // namespace nursery::kitchen
