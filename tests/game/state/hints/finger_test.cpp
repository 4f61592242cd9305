/*
 * Plays finger gestures in an empty room and checks, after set spans of game time, where the
 * finger is, which clip it shows and which callbacks have run. Gestures carry their own delay,
 * loops and callbacks and are joined into a tutorial, which can loop and complete as a whole and
 * starts with Play. The waits are matched to the lengths of the gestures, so a change of length
 * can break checks that look in mid-gesture.
 */
#include <algorithm>
#include <memory>
#include <set>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "game/state/dev/finger_example.h"
#include "tests/harness/empty_room.h"

namespace nursery::Quv_Tutorials {
namespace {

class FingerKit : public EmptyRoom {
protected:
    // Each callback adds its letter to one string, so a single comparison checks both the order
    // and the number of calls.
    Action Note(char letter) {
        return Unowned([this, letter] { notes += letter; });
    }

    static std::string ClipOf(const FingerTutorial& tutorial) {
        return std::string(tutorial.GetFinger()->skeleton->CurrentClip());
    }

    const Vec2 left{-3, 0};
    const Vec2 right{3, 1};
    std::string notes;
};

TEST_F(FingerKit, AChainPlaysItsLoopsAndThenGivesTheFingerBack) {
    // One round gives three taps and the start of the wipe, \"tttw\". Two rounds give
    // \"tttwtttw\", and the tutorial's own completion adds one \"!\".
    FingerTutorial tutorial(Tap(left).SetLoops(3).OnStepComplete(Note('t')),
                            Wipe(right).SetDelay(1).OnStart(Note('w')));
    tutorial.SetLoops(2).OnComplete(Note('!')).Play();
    game.Wait(2.9f);
    EXPECT_TRUE(IsFingerAt(left));
    EXPECT_TRUE(tutorial.IsPlaying());
    game.Wait(0.6f);
    EXPECT_TRUE(probe::Hints().empty()) << "hidden during the second gesture's delay";
    game.Wait(12);
    EXPECT_EQ(notes, "tttwtttw!");
    EXPECT_TRUE(probe::Hints().empty());
    // A finished tutorial has returned its finger, so the next one built receives the same finger
    // again.
    EXPECT_EQ(FingerTutorial(Tap(left)).GetFinger(), tutorial.GetFinger());
}

TEST_F(FingerKit, AnEndlessDragRunsUntilItIsStopped) {
    FingerTutorial tutorial(Drag(left, right, 1.5f).SetLoops(kForever));
    // This tutorial holds a finger even before Play, so another built beside it must get a
    // different one.
    EXPECT_NE(FingerTutorial(Tap(left)).GetFinger(), tutorial.GetFinger());
    tutorial.OnComplete(Note('!')).Play();
    // 3.75 s is two and a half passes of 1.5 s, which puts the finger halfway along its third
    // pass.
    game.Wait(3.75f);
    EXPECT_TRUE(IsFingerAt((left + right) / 2.0f));
    EXPECT_TRUE(tutorial.IsPlaying());
    tutorial.Stop();
    game.Wait(2);
    EXPECT_TRUE(probe::Hints().empty());
    EXPECT_EQ(notes, "");
}

TEST_F(FingerKit, ADragAndDropPressesSlidesAndLetsGoInEveryPass) {
    FingerTutorial tutorial(DragNDrop(left, right, 1).SetLoops(kForever));
    tutorial.Play();
    // The waits of a turn add up to 1.8 s, about one pass, so both turns look at the same moments:
    // the press at 0.2 s and the release at 1.6 s.
    for (int pass = 0; pass < 2; ++pass) {
        game.Wait(0.2f);
        EXPECT_EQ(ClipOf(tutorial), "Tap_Down");
        EXPECT_TRUE(IsFingerAt(left));
        game.Wait(1.4f);
        EXPECT_EQ(ClipOf(tutorial), "Tap_Up");
        EXPECT_TRUE(IsFingerAt(right));
        game.Wait(0.2f);
    }
}

TEST_F(FingerKit, AFiniteDragAndDropCompletesOnceHoweverItIsEnded) {
    for (const auto end : {&FingerTutorial::NextStep, &FingerTutorial::Stop}) {
        FingerTutorial tutorial(DragNDrop(left, right, 1).SetLoops(3).OnComplete(Note('d')));
        // Stop gets a second round to show that it ends the whole tutorial: merely skipping ahead
        // would write a second \"d\". NextStep has one round, so leaving the sole step must
        // complete it.
        tutorial.SetLoops(end == &FingerTutorial::Stop ? 2 : 1).Play();
        game.Wait(0.5f);
        (tutorial.*end)();
        game.Wait(8);
        // The exchange also empties the notes, so the next way of ending starts clean.
        EXPECT_EQ(std::exchange(notes, ""), "d");
        EXPECT_TRUE(probe::Hints().empty());
    }
}

TEST_F(FingerKit, AMovingSwipeLeansTheWayItGoes) {
    // The longer axis picks the clip: {1, -2} goes down. A tie, as in {1, 1}, counts as sideways.
    const std::pair<Vec2, std::string> kCases[] = {
        {{2, 1}, "Right"}, {{1, -2}, "Down"}, {{1, 1}, "Right"}, {{-2, 0}, "Left"}, {{0, 1}, "Up"}};
    for (const auto& [end, way] : kCases) {
        FingerTutorial tutorial(Swipe(Vec2(0), end));
        tutorial.Play();
        EXPECT_EQ(ClipOf(tutorial), "Swipe_" + way + "_Stationary");
    }
}

TEST_F(FingerKit, ATapFollowsItsParentAndACircleDoesNot) {
    Transform& toy = At(left);
    FingerTutorial tutorial(Tap(toy).SetParent(toy), Circle(toy).SetParent(toy));
    tutorial.Play();
    // The toy moves after Play, so the tap has to follow it while it shows. The circle that comes
    // next stays at the toy's old place.
    toy.SetPosition(right);
    game.Wait(0.5f);
    EXPECT_TRUE(IsFingerAt(right));
    game.Wait(1);
    EXPECT_EQ(Vec2(tutorial.GetFinger()->transform().Position()), left);
}

TEST_F(FingerKit, OnlySomeGesturesRunDuringAPause) {
    // Both gestures ask to run on unscaled time, yet with the time scale at 0 the wipe alone
    // completes.
    FingerTutorial tap(Tap(left).SetUpdate(true).OnComplete(Note('t')));
    FingerTutorial wipe(Wipe(left).SetUpdate(true).OnComplete(Note('w')));
    tap.Play();
    wipe.Play();
    Time::SetScale(0);
    game.Wait(3);
    EXPECT_EQ(notes, "w");
}

TEST_F(FingerKit, ATutorialIsHarmlessOnceItsSceneIsGone) {
    FingerTutorial old(Tap(left).SetLoops(kForever), Swipe(left, right));
    old.Play();
    // The finger goes with its scene, so the calls on the old tutorial must cope with that, and a
    // new tutorial must still find a working finger.
    SceneManager::LoadNow("EmptyRoom");
    game.Wait(1);
    old.NextStep();
    old.Stop();

    FingerTutorial fresh{Tap(right)};
    fresh.Play();
    game.Wait(0.5f);
    EXPECT_TRUE(IsFingerAt(right));
}

TEST_F(FingerKit, AHoldLogsHowLongItHoldsAndAZoomLogsEachLoopItEnds) {
    // The handler shares ownership of the lines because it is not unsubscribed here and may be
    // called after this test's locals are gone.
    const auto lines = std::make_shared<std::vector<std::string>>();
    Log::OnMessage() += Unowned([lines](LogLevel level, std::string_view text) {
        if (level == LogLevel::Info) lines->emplace_back(text);
    });
    const auto count = [&lines](std::string_view line) { return std::ranges::count(*lines, line); };

    FingerTutorial hold(TapNHold(left, 2), TapNHold(right));
    hold.Play();
    // At 2.5 s the 2 s hold is over and the second has begun, so both have logged their length.
    game.Wait(2.5f);
    hold.Stop();
    EXPECT_EQ(count("Finger holds for 2 s"), 1);
    EXPECT_EQ(count("Finger holds for 1000 s"), 1) << "a hold without a duration is as good as for ever";

    FingerTutorial zoom(Zoom(left, ZoomType::In).SetLoops(3).OnComplete(Note('z')));
    zoom.Play();
    // The extra second leaves room for the last loop to end. The step is logged three times, but
    // the gesture completes once.
    game.Wait(3 * FingerUtils::ZOOM_ANIM_LENGTH + 1);
    EXPECT_EQ(notes, "z");
    EXPECT_EQ(count("Step Complete"), 3);
}

TEST_F(FingerKit, TouchesWalkThroughEveryGestureOfTheExample) {
    Ref<EXAMPLE> example;
    Wire([&] {
        example = room.Create("Example").Add<EXAMPLE>();
        example->array = {At({0, 0}), At({2, 2}), At({4, 0})};
        example->array2 = {At(left)};
    });
    std::set<std::string> clips;
    // Each tap moves the example on by one gesture, and 26 bring it back to the first. The set
    // ends with fewer clips than that because some gestures share one.
    for (int step = 0; step < 26; ++step) {
        game.WaitForHint(2);
        game.Wait(0.7f);
        clips.insert(ClipOf(*example->finger));
        game.Look(ClipOf(*example->finger));
        game.TapAt({10, 10});
    }
    EXPECT_EQ(clips.size(), 19u);
    EXPECT_EQ(ClipOf(*example->finger), "Circle_ClockWise") << "round to the first again";
}

}  // namespace
}  // namespace nursery::Quv_Tutorials
