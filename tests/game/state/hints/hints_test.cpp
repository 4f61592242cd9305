/*
 * Asks a room's tutorials for hints by name and watches when and where a hand turns up. A request
 * travels through a static event to the tutorials, waits out its delay and then shows the world
 * hand or the canvas hand at the point belonging to that name. Time is real to the waiting hints
 * even when the game is paused, so the tests can stop the time scale and still wait.
 */
#include "game/state/hints/hints.h"

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/state/hints/hands.h"
#include "game/state/hints/room_tutorials.h"
#include "tests/harness/empty_room.h"

namespace nursery {
namespace {

class TestTutorials final : public RoomTutorials<TestTutorials> {
public:
    TestTutorials() : RoomTutorials({{"Spoon"}, {"Plate"}, {"Button", Hand::Ui, 1.0f, "tg-65"}}) {}
};

class RoomHints : public EmptyRoom {
protected:
    RoomHints() {
        auto& tutorials = room.Create("Tutorials").Add<TestTutorials>();
        // The points are matched to the names by position in the list: Spoon is on the left, Plate
        // on the right and Button at the top.
        tutorials.objPoints = {At({-2, 0}).object(), At({2, 0}).object(), At({0, 2}).object()};
        tutorials.objTutorial = AddTapHand(room.root());
        SceneObject& hud = room.Create("Hud");
        hud.Add<Canvas>();
        tutorials.objTutorialUI = AddTapHand(hud);
    }

    static void Ask(bool isShow, std::string_view name) { TestTutorials::ShowTutorial.Raise(isShow, name); }
};

TEST_F(RoomHints, TheLastOneAskedForShowsAfterTheDelayEvenInAPause) {
    Ask(true, "Spoon");
    game.Wait(2);
    // Plate replaces the waiting Spoon and its delay of about 4 s starts afresh, so nothing shows
    // 3.9 s later. The unknown name must not disturb it.
    Ask(true, "Plate");
    Ask(true, "No such hint");
    Time::SetScale(0);
    game.Wait(3.9f);
    EXPECT_TRUE(probe::Hints().empty());
    game.Wait(0.2f);
    EXPECT_TRUE(IsFingerAt({2, 0}));
}

TEST_F(RoomHints, HidingDoesNotCancelButCancellingDoes) {
    Ask(true, "Spoon");
    // The hint is still waiting when it is told to hide, and it must come up all the same.
    Ask(false, "Spoon");
    game.Wait(4.1f);
    EXPECT_TRUE(IsFingerAt({-2, 0}));

    Ask(true, "Plate");
    Hints::Cancel(1, TestTutorials::instance->objTutorial);
    game.Wait(5);
    EXPECT_TRUE(probe::Hints().empty());
}

TEST_F(RoomHints, AHandOnTheCanvasPointsIntoTheWorldAndIsAsLargeAsOneThere) {
    Ask(true, "Button");
    game.Wait(1.1f);
    EXPECT_TRUE(IsFingerAt({0, 2}));
    EXPECT_TRUE(game.IsPlaying("tg-65"));

    Transform& shrunken = At({4, 0});
    // The hand makes up for its parent's scale: under 0.3 it needs a local scale of about 3.33 to
    // be 1 in the world.
    shrunken.SetLocalScale(0.3f);
    SceneObject& hand = AddTapHand(shrunken.object());
    hand.SetActive(true);
    // The canvas is measured in pixels, so its hand must be larger by this factor to look the same
    // size.
    const float pixelsPerUnit = game.options().size.y / Camera::kFrame.y;
    EXPECT_NEAR(hand.transform().WorldScale().x, 1, 0.01f);
    EXPECT_NEAR(TestTutorials::instance->objTutorialUI->transform().WorldScale().x, pixelsPerUnit, 0.5f);

    AddTapHand(At({-8.5f, -4.5f}).object()).SetActive(true);
    game.Wait(0.4f);
    game.Look("hands");
}

TEST_F(RoomHints, AWaitingHintGoesWithItsRoom) {
    Hints::Show(53, TestTutorials::instance->objTutorial);
    Ask(true, "Button");
    SceneManager::LoadNow("MainMenu");
    // This request comes after the room has gone and must find no one to answer it. The waits
    // below add up to 5.2 s, longer than either delay.
    Ask(true, "Spoon");
    game.Wait(1.2f);
    EXPECT_FALSE(game.IsPlaying("tg-65"));
    game.Wait(4);
    EXPECT_TRUE(probe::Hints().empty());
}

TEST_F(RoomHints, ADragHandGoesOverAndOverToWhereItsGoalIsNow) {
    Transform& goal = At({3, 1});
    AddDragHand(room.root(), "Drag", {At({-3, 0}).object(), goal.object()}).SetActive(true);
    EXPECT_TRUE(IsFingerAt({-3, 0}));
    game.WaitUntil([] { return IsFingerAt({3, 1}); }, "the goal", 2);
    // The goal moves after the first arrival, so the next pass must read its position again
    // instead of reusing the old one.
    goal.SetPosition(Vec2(0, -2));
    game.WaitUntil([] { return IsFingerAt({-3, 0}); }, "the start again", 2);
    game.WaitUntil([] { return IsFingerAt({0, -2}); }, "the moved goal", 2);
}

}  // namespace
}  // namespace nursery
