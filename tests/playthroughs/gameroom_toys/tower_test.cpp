#include "framework/core/pause/pause_manager.h"
#include "game/state/hints/hints.h"
#include "tests/playthroughs/gameroom_toys/toy_visit.h"

namespace nursery::gameroom {
namespace {

/// Row 4 plays the tower first.
constexpr int kTowerRow = 4;

class Tower : public ToyVisit {
protected:
    void Pick() {
        Begin(kTowerRow);
        WaitForTurn("Tower");
        PickFromPanel("Games0");
    }

    /// Lifts a finger once the crane is that far from the tower's middle, in window pixels.
    void DropAt(float offset) {
        game.WaitUntil([&] { return game.IsTarget("Tower"); }, "a block under the crane");
        game.WaitUntil([&] { return std::abs(CraneOffset() - offset) < 5; }, "the crane over its spot");
        game.TapAt(Base());
    }

    float CraneOffset() const { return game.PlaceOf("Tower/Crane").x - Base().x; }
    Vec2 Base() const { return game.PlaceOf("Tower/Bloks/FirstBlock"); }
    int Dropped() const { return static_cast<int>(game.Find("Tower/Bloks").Children().size()) - 1; }
};

TEST_F(Tower, FourSquareDropsWinAndTheBlocksFadeAway) {
    Pick();
    game.Look("the crane waits over the tower with the first block");
    const Vec2 still = game.PlaceOf("Tower/Crane");
    game.Wait(1);
    EXPECT_EQ(game.PlaceOf("Tower/Crane"), still) << "the crane waits for the first drop";
    for (int drop = 0; drop < 4; ++drop) {
        DropAt(0);
        game.Wait(0.3f);
        game.Look("drop " + std::to_string(drop + 1));
    }
    WaitForOutcomes(1);
    EXPECT_TRUE(outcomes[0].isWon);
    EXPECT_FALSE(game.IsActive("Tower"));
}

TEST_F(Tower, ABlockThatFallsOffLoses) {
    Pick();
    DropAt(0);
    DropAt(62);
    game.Wait(1.5f);
    game.Look("a block has fallen off");
    WaitForOutcomes(1);
    EXPECT_FALSE(outcomes[0].isWon);
    EXPECT_LT(Dropped(), 4);
}

TEST_F(Tower, TheCraneStopsForThePauseAndItsPanelDropsNothing) {
    Pick();
    DropAt(0);
    game.WaitUntil([&] { return game.IsTarget("Tower"); }, "the next block");
    game.Tap("Pause");
    game.Look("paused");
    const Vec2 crane = game.PlaceOf("Tower/Crane");
    game.Wait(1);
    EXPECT_EQ(game.PlaceOf("Tower/Crane"), crane);
    game.Tap("Resume");
    EXPECT_FALSE(PauseManager::IsPaused());
    game.Wait(0.6f);
    EXPECT_EQ(Dropped(), 1) << "the taps on the pause panel dropped a block";
    EXPECT_NE(game.PlaceOf("Tower/Crane"), crane);
}

// Only the first block is asked for aloud; a child who then waits is shown the tap on the tower, each block anew.
TEST_F(Tower, AChildWhoWaitsIsShownTheTapOnTheTower) {
    Pick();
    for (int drop = 0; drop < 3; ++drop) {
        game.WaitUntil([] { return !probe::Hints().empty(); }, "the hand", Hints::Delay() + 1);
        const Vec2 top = probe::PlaceOf(*game.Find("Tower/Bloks").Children().back());
        EXPECT_LT(glm::distance(probe::Hints().front(), top), 150) << drop;
        game.Look("the hand over the tower");
        DropAt(0);
        game.Wait(0.1f);
        EXPECT_TRUE(probe::Hints().empty()) << drop;
        EXPECT_EQ(Dropped(), drop + 1);
    }
}

/// The crane's pace, in window pixels a second, over a quarter of a second at the given frame rate.
class TowerPace : public testing::TestWithParam<int> {
protected:
    Playroom game{{.framesPerSecond = GetParam()}};
};

TEST_P(TowerPace, TheCraneTravelsAsFastAtAnyFrameRate) {
    constexpr float kWindow = 0.25f;
    // Speed 0.04 a sixtieth of a second, at 72 pixels a unit.
    constexpr float kPace = 0.04f * 60 * 72;
    game.Begin(kTowerRow);
    game.WaitUntil([&] { return game.IsTarget("Games0") && !probe::Hints().empty(); }, "the tower in the panel");
    game.Tap("Games0");
    game.WaitUntil([&] { return game.IsTarget("Tower"); }, "the first block");
    game.TapAt(game.PlaceOf("Tower/Bloks/FirstBlock"));
    float fastest = 0;
    for (int window = 0; window < 4; ++window) {
        const float before = game.PlaceOf("Tower/Crane").x;
        game.Wait(kWindow);
        fastest = std::max(fastest, std::abs(game.PlaceOf("Tower/Crane").x - before) / kWindow);
    }
    EXPECT_NEAR(fastest, kPace, kPace * 0.1f);
}

INSTANTIATE_TEST_SUITE_P(GameRoom, TowerPace, testing::Values(20, 60, 144));

}  // namespace
}  // namespace nursery::gameroom
