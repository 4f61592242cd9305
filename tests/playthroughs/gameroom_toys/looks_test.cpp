#include "engine/core/clock.h"
#include "tests/playthroughs/gameroom/playroom.h"

namespace nursery::gameroom {
namespace {

/// Row 18 plays every toy, each in its turn.
constexpr int kEveryToyRow = 18;
constexpr float kGlance = 1.2f;

class ToysOnScreen : public testing::TestWithParam<IVec2> {};

// With NURSERY_SHOTS set, a picture of every moment or so of every toy, at the window's shape.
TEST_P(ToysOnScreen, ArePlayedThroughAtEveryShapeOfWindow) {
    Playroom game({.size = GetParam()});
    game.Begin(kEveryToyRow);
    double nextLook = 0;
    while (probe::SceneName() == "GameRoom" || probe::IsLoading()) {
        if (Time::Now() > 600) game.Stuck("the end of the visit");
        game.player.Act();
        if (Time::Now() < nextLook || game.player.Played().empty()) continue;
        game.Look(game.player.Played().back());
        nextLook = Time::Now() + kGlance;
    }
    EXPECT_EQ(Progress::game().quantityCompletedTasks, 1);
}

INSTANTIATE_TEST_SUITE_P(GameRoom, ToysOnScreen, testing::Values(IVec2(960, 720), IVec2(1280, 720), IVec2(1680, 720)));

}  // namespace
}  // namespace nursery::gameroom
