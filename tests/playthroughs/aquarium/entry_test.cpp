/*
 * Covers the way from the house into the tank's scenes: a tap on the tank brings out its buttons,
 * a second tap puts them away, and each button opens its own scene. The first test counts active
 * buttons over time; the second goes through the buttons by parameter.
 */
#include "tests/harness/players/aquarium_player.h"
#include "tests/harness/players/house_player.h"

namespace nursery::aquarium {
namespace {

using namespace aquarium_player;

const std::vector<std::string> kButtons{"Cleaning", "Decorating", "Feeding"};

std::string Button(const std::string& name) {
    return std::string(kTank) + "/Buttons/" + name;
}

// Counts by IsActive, so a button is included from the moment it appears, whether or not it can be
// tapped yet.
int ButtonsShown(const Game& game) {
    return static_cast<int>(std::count_if(kButtons.begin(), kButtons.end(),
                                          [&](const std::string& name) { return game.IsActive(Button(name)); }));
}

TEST(Entry, TheTanksButtonsComeOneAfterAnotherAndGoTheSameWay) {
    Game game;
    GoToHouse(game);
    house_player::PanTo(game, kTank);
    EXPECT_EQ(ButtonsShown(game), 0);

    game.GrabAt(game.PlaceOf(kTank));
    game.Release();  // The click comes with the release's frame.
    EXPECT_EQ(ButtonsShown(game), 1);
    EXPECT_FALSE(game.IsTarget(kTank)) << "taps wait until all are out";
    // One button at the release, a second within 0.1 seconds, the third by 0.3. These waits depend
    // on the pace at which the buttons appear.
    game.Wait(0.1f);
    EXPECT_EQ(ButtonsShown(game), 2);
    EXPECT_TRUE(game.IsPlaying("knopka"));
    game.Wait(0.2f);
    EXPECT_EQ(ButtonsShown(game), 3);
    EXPECT_TRUE(game.IsTarget(kTank));
    game.Look("buttons out");

    game.Tap(kTank);
    game.Wait(0.4f);
    EXPECT_EQ(ButtonsShown(game), 0);
}

// Pairs a button's name with the scene it must open.
class EachButton : public testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(EachButton, LeadsToItsScene) {
    Game game;
    EnterFromHouse(game, GetParam().first);
    game.WaitForScene(GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Tank, EachButton,
                         testing::Values(std::pair("Cleaning", "AquariumCleaning"),
                                         std::pair("Decorating", "AquariumDecor"),
                                         std::pair("Feeding", "AquariumFeeding")));

}  // namespace
}  // namespace nursery::aquarium
