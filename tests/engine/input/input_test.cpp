/*
 * Posts raw touches and keys to Input and checks what the following frames show. Posted events
 * wait for a frame to run, so a test posts, runs frames and only then reads the state. Mouse
 * queries and touch queries are compared on the same gestures, because one of the fingers also
 * plays the mouse.
 */
#include <gtest/gtest.h>

#include "engine/loop/application.h"
#include "tests/support/fingers.h"

namespace nursery {
namespace {

using namespace fingers;

TEST(Input, AGestureWithinOneFrameIsStillSeenPhaseByPhase) {
    Input::PostTouchDown(7, {10, 10});
    Input::PostTouchMove(7, {20, 10});
    Input::PostTouchMove(7, {30, 15});
    Input::PostTouchUp(7);

    // The four posts spread over three frames: the press, then both moves as one with a delta of
    // (30, 15) - (10, 10) = (20, 5), then the lift, which still counts as a touch.
    RunFrames();
    EXPECT_TRUE(Input::WasMousePressed() && Input::IsMouseHeld());
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 10));
    RunFrames();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(20, 5));
    RunFrames();
    EXPECT_TRUE(Input::WasMouseReleased() && !Input::IsMouseHeld());
    EXPECT_EQ(Input::TouchCount(), 1);
    RunFrames();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::WasMouseReleased());
    EXPECT_EQ(Input::MousePosition(), Vec2(30, 15));
}

TEST(Input, TheMouseNeverJumpsToAFingerThatWasAlreadyDown) {
    Press({10, 10}, 0);
    Press({50, 50}, 1);
    EXPECT_FALSE(Input::WasMousePressed());
    Lift(0);
    MoveTo({60, 60}, 1);
    EXPECT_FALSE(Input::IsMouseHeld());
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 10));

    // Finger 1 is still down, yet the new finger becomes the mouse and comes first in the list.
    Press({90, 90}, 2);
    EXPECT_TRUE(Input::WasMousePressed());
    EXPECT_EQ(Input::Touches()[0].finger, 2);
}

TEST(Input, WithoutMultiTouchASecondFingerIsIgnoredUntilItComesDownAgain) {
    Input::SetMultiTouch(false);
    Press({10, 10}, 0);
    Press({50, 50}, 1);
    EXPECT_EQ(Input::TouchCount(), 1);
    Lift(0);
    MoveTo({60, 60}, 1);
    EXPECT_EQ(Input::TouchCount(), 0);
    Lift(1);
    Press({50, 50}, 1);
    EXPECT_TRUE(Input::WasMousePressed());
}

TEST(Input, AFingerThatComesDownTwiceIsLiftedInBetween) {
    Press({10, 10});
    Press({50, 50});
    // The second press first shows up as a lift; the press itself follows a frame later.
    EXPECT_TRUE(Input::WasMouseReleased());
    RunFrames();
    EXPECT_TRUE(Input::WasMousePressed());
    EXPECT_EQ(Input::TouchCount(), 1);
}

TEST(Input, LosingTheFocusLetsGoOfEverything) {
    Input::PostKey(Key::LeftArrow, true);
    Press({10, 10}, 0);
    // Still waiting when the focus goes, so it must be dropped too.
    Input::PostTouchDown(1, {50, 50});
    Application::SetFocused(false);
    RunFrames(3);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::IsKeyHeld(Key::LeftArrow));
}

TEST(Input, EachQuickPressOfAKeyGetsItsOwnFrame) {
    for (const bool isDown : {true, false, true, false}) Input::PostKey(Key::Escape, isDown);
    int presses = 0;
    // Four changes at one per frame fit into five frames; the bool adds 0 or 1.
    for (int i = 0; i < 5; ++i) {
        RunFrames();
        presses += Input::WasKeyPressed(Key::Escape);
    }
    EXPECT_EQ(presses, 2);
    EXPECT_FALSE(Input::IsKeyHeld(Key::Escape));
}

}  // namespace
}  // namespace nursery
