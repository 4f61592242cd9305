/*
 * Drags the rings of the pyramid onto their pole, and checks where they lie, in what order they
 * are accepted and what result follows. Scatter brings each test to the same start, with the rings
 * loose. From there a ring counts as loose while it is a tap target and as stacked once it no
 * longer is, which is how Stack and the tests tell the two apart.
 */
#include "engine/platform/screen.h"
#include "tests/playthroughs/gameroom_toys/toy_visit.h"

namespace nursery::gameroom {
namespace {

/// Row 6 plays the pyramid first.
constexpr int kPyramidRow = 6;
constexpr int kRings = 5;
/// The top of the window that the start buttons take, in window pixels.
constexpr float kTopBar = 110;

std::string Ring(int number) {
    return "Pyramid/Rings/Ring" + std::to_string(number);
}

class Pyramid : public ToyVisit {
protected:
    void Scatter() {
        Begin(kPyramidRow);
        WaitForTurn("Pyramid");
        PickFromPanel("Games1");
        game.WaitUntil([&] { return game.IsTarget(Ring(0)); }, "the scattered rings");
        game.Look("the rings lie where they fell");
    }

    void Drop(int number) {
        game.Drag(Ring(number), game.PlaceOf("Pyramid/Outlines/Outline" + std::to_string(number)));
    }

    /// Puts the ring on the pole, and waits until it is there.
    void Stack(int number) {
        Drop(number);
        game.WaitUntil([&] { return !game.IsTarget(Ring(number)); }, "ring " + std::to_string(number) + " on the pole",
                       1);
    }
};

TEST_F(Pyramid, EveryRingLandsWithinReach) {
    Scatter();
    for (int number = 0; number < kRings; ++number) {
        const Vec2 ring = game.PlaceOf(Ring(number));
        EXPECT_TRUE(game.IsTarget(Ring(number))) << number;
        EXPECT_GT(ring.y, kTopBar) << number;
        EXPECT_GT(ring.x, 0) << number;
        EXPECT_LT(ring.x, Screen::WindowSize().x) << number;
    }
}

TEST_F(Pyramid, RingsStackedBiggestFirstWin) {
    Scatter();
    // Ring 0 is the biggest, so counting up from it gives the order the pole accepts.
    for (int number = 0; number < kRings; ++number) Stack(number);
    game.Look("the pyramid is whole again");
    WaitForOutcomes(1);
    EXPECT_TRUE(outcomes[0].isWon);
}

TEST_F(Pyramid, ARingOutOfTurnGoesBackToWhereItLay) {
    Scatter();
    const Vec2 lay = game.PlaceOf(Ring(3));
    // Drop and not Stack, whose wait for the ring to stop being a target would not be met by a
    // ring that is turned back.
    Drop(3);
    game.Wait(1.2f);
    EXPECT_TRUE(game.IsTarget(Ring(3)));
    EXPECT_LT(glm::distance(game.PlaceOf(Ring(3)), lay), 20);
    Stack(0);
    EXPECT_FALSE(game.IsTarget(Ring(0))) << "the biggest ring stays on the pole";
    EXPECT_TRUE(outcomes.empty());
}

}  // namespace
}  // namespace nursery::gameroom
