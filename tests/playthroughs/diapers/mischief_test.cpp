/*
 * Treats the room roughly and checks that it can still be finished. Each test runs twice, once as
 * a plain change and once after a bath, with `Enter` choosing the way in. Random touches, copied
 * hints, trips home and interrupted drags must neither block a step nor earn a second pay.
 */
#include "tests/playthroughs/diapers/diaper_table.h"

namespace nursery {
namespace {

/// Whether the baby comes from the bath.
class DiaperMischief : public testing::TestWithParam<bool> {
protected:
    void Enter() { GetParam() ? game.EnterFromBath() : game.EnterForChange(); }
    // The scene is checked first, so the step, which is read through the room's own controller, is
    // asked for only while that room is open.
    bool IsOver() const { return probe::SceneName() != "Diapers" || game.CurrentStep() >= game.kDone; }

    DiaperTable game{{.framesPerSecond = 30}};
};

TEST_P(DiaperMischief, AChildWhoOnlyCopiesTheFingerGetsThrough) {
    Enter();
    for (int gestures = 0; !IsOver(); ++gestures) {
        ASSERT_LT(gestures, 40);
        game.WaitUntil([this] { return IsOver() || !probe::Hints().empty(); }, "a finger");
        if (IsOver()) break;
        game.Wait(0.1f);
        std::vector<Vec2> way;
        // Follows the finger for up to 2.5 s, one point per frame. A resting finger gives the same
        // point over and over, which replays as a press in place.
        for (int frame = 0; frame < game.FramesIn(2.5f); ++frame, game.Step()) {
            const Vec2 tip = probe::Hints().at(0);
            if (way.size() > 1 && glm::distance(tip, way.back()) > 150) break;  // It has started over.
            way.push_back(tip);
        }
        game.GrabAt(way.front());
        // One frame per point replays the gesture at the pace at which it was shown.
        for (const Vec2& place : way) game.SlideTo(place, game.FrameSeconds());
        game.Release();
    }
}

TEST_P(DiaperMischief, AMonkeyLeavesNothingStuck) {
    Enter();
    for (int round = 0; round < 8 && !IsOver(); ++round) {
        game.PlayMonkey(6);
        if (!IsOver()) PlayDiapersStep(game);
    }
    PlayDiapers(game);
    // Exactly one: the random touches must not get the same change counted twice.
    EXPECT_EQ(Progress::game().quantityCompletedTasks, 1);
}

TEST_P(DiaperMischief, GoingHomeWithAHintWaitingAndComingBackPlays) {
    const std::vector<int> stops = GetParam() ? std::vector<int>{game.kArriving, game.kPutOnClean}
                                              : std::vector<int>{game.kOpenSecondTab, game.kInFlight, game.kWipe,
                                                                 game.kPutOnClean, game.kCloseFirstTab};
    for (const int step : stops) {
        Enter();
        game.PlayTo(step);
        game.Wait(1);
        game.Tap("Hud/Home");
        game.WaitForScene("NewSelectionMenu");
        // Gives a hint that was still waiting when the child left time to come due in the menu,
        // where it must do no harm.
        game.Wait(5);
        EXPECT_FALSE(BabyNeedController::GetNeedSatisfied(Babyes::Tiba));
    }
    Enter();
    PlayDiapers(game);
    EXPECT_EQ(Progress::game().quantityCompletedTasks, 1);
}

TEST_P(DiaperMischief, ADragCutShortPutsTheClothBackAndStopsItsSound) {
    Enter();
    const char* cloth = GetParam() ? "Tray/Towel" : "Napkin";
    // The napkin cannot be dragged before `kWipe`, while the towel is ready on arrival.
    if (!GetParam()) game.PlayTo(game.kWipe);
    const Vec2 rest = game.PlaceOf(cloth);
    game.Grab(cloth);
    game.SlideTo(game.PlaceOf("Tummy"));
    game.Down(game.PlaceOf("Trash/Bin"), 1);
    game.Wait(0.1f);
    game.Up(1);
    game.Wait(0.1f);
    EXPECT_TRUE(game.IsPlaying("CleenFace")) << "a second finger changes nothing";

    // The pause comes while the finger still holds the cloth, so the drag ends without a release.
    game.Pause();
    game.Resume();
    game.Wait(1);
    // The dialog is not taken for granted; it is closed if it is there.
    if (game.IsTarget("Dialog/Resume")) game.Tap("Dialog/Resume");
    game.Wait(1);
    EXPECT_EQ(game.PlaceOf(cloth), rest);
    EXPECT_FALSE(game.IsPlaying("CleenFace"));
    PlayDiapers(game);
}

INSTANTIATE_TEST_SUITE_P(Diapers, DiaperMischief, testing::Bool(),
                         [](const auto& way) { return way.param ? "AfterABath" : "InAChange"; });

}  // namespace
}  // namespace nursery
