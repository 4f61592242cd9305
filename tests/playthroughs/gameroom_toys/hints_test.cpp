#include "tests/playthroughs/gameroom_toys/toy_visit.h"

namespace nursery::gameroom {
namespace {

/// Row 4 plays the tower first, from the games panel.
constexpr int kTowerRow = 4;
/// Row 7 plays the puzzle first.
constexpr int kPuzzleRow = 7;

class PanelToys : public ToyVisit {};

// A pick before the hand has come keeps the hand from coming later over the toy.
TEST_F(PanelToys, APickBeforeTheHandComesKeepsItAway) {
    Begin(kTowerRow);
    WaitForTurn("Tower");
    game.WaitUntil([&] { return game.IsTarget("Games0"); }, "the games panel");
    const Vec2 item = game.PlaceOf("Games0");
    game.Tap("Games0");
    game.Wait(6);
    game.Look("no hand where the tower was in the panel");
    // The one that shows the tap on the tower may have come by now.
    for (const Vec2& tip : probe::Hints()) EXPECT_GT(glm::distance(tip, item), 150);
}

TEST_F(PanelToys, APicturePickedBeforeTheHandComesKeepsItAway) {
    Begin(kPuzzleRow);
    WaitForTurn("Puzzle");
    PickFromPanel("Games2");
    game.WaitUntil([&] { return game.IsTarget("Pictures0"); }, "the pictures");
    game.Tap("Pictures0");
    game.Wait(6);
    EXPECT_TRUE(probe::Hints().empty());
}

/// Row 15 plays all four toys, with the wardrobe, the rattles and the music box between them.
constexpr int kEveryToyRow = 15;

class ToyStep : public testing::TestWithParam<std::string> {};

TEST_P(ToyStep, CanBeLeftForHomeWithoutATraceAndTakenUpAgain) {
    Playroom game({.framesPerSecond = 20});
    game.Begin(kEveryToyRow);
    game.PlayUpTo(GetParam());
    game.GoHome();
    game.Wait(8);  // Long enough for any hint or timer that was left behind.

    game.Enter("Tiba", kPlayStep);
    game.player.PlayToEnd();
    EXPECT_EQ(Progress::game().quantityCompletedTasks, 1);
}

INSTANTIATE_TEST_SUITE_P(GameRoom, ToyStep,
                         testing::Values("Games0", "Tower", "Pictures0", "TrayDuck/2", "Ring0", "GiftBox/Box", "Gift3"),
                         [](const auto& step) {
                             std::string name = step.param;
                             std::erase(name, '/');
                             return name;
                         });

}  // namespace
}  // namespace nursery::gameroom
