/*
 * Checks which views on a shared stack are told to show or hide as others come, go, disappear or
 * fail, and then taps real controls in a row. Views enter with an order of their own or one above
 * the top, and those with the highest order show. Each view notes what it is told as a string of
 * signs, so a missing, doubled or misplaced message shows up in the comparison.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "framework/core/ads/ads_interop.h"
#include "framework/core/ui/canvas_constructor.h"
#include "framework/core/views/ordered_components.h"
#include "tests/support/expected_log.h"
#include "tests/support/fingers.h"
#include "tests/support/frames.h"

namespace nursery {
namespace {

/// Writes "+" when shown and "-" when hidden.
struct View final : Object, IOrderedView {
    void OnVisibilityChanged(bool visible) override {
        told += visible ? '+' : '-';
        // Comes after the sign is noted, so a callback that throws or changes the stack does not
        // lose it. Views without a callback pass through here as well.
        react(visible);
    }
    std::string told;
    Callback<bool> react;
};

TEST(OrderedViews, OnlyTheHighestOrderShows) {
    View banner, left, right, dialog;
    // Equal orders show side by side, so left and right are hidden together when the dialog comes.
    left.AddView(5);
    right.AddView(5);
    banner.AddView(INT_MIN);
    dialog.AddView();
    dialog.AddView();
    // One above the 5 below it. The second AddView found the dialog already on top and did not
    // raise it to 7.
    EXPECT_EQ(OrderedViewsManager::topNode()->order, 6);
    dialog.RemoveView();
    left.AddView();
    // Moves right below left, so it is hidden a second time until left goes: that is the last "-+"
    // in its string.
    right.AddView(1);
    left.RemoveView();
    right.RemoveView();
    // A view that is removed is not told to hide, so the dialog has no "-".
    EXPECT_EQ(dialog.told, "+");
    EXPECT_EQ(left.told, "+-+");
    EXPECT_EQ(right.told, "+-+-+");
    EXPECT_EQ(banner.told, "-+");
}

TEST(OrderedViews, AnAdHidesThemAllEvenOneThatOpensMeanwhile) {
    AdsInterop::SetFullscreenAdVisible(true);
    auto& panel = NewScene().Create("Panel");
    // Added while the ad is showing, so the panel must go dark at once and wait for the ad to end.
    panel.Add<OrderedGameObject>();
    EXPECT_FALSE(panel.IsActiveSelf());
    AdsInterop::SetFullscreenAdVisible(false);
    EXPECT_TRUE(panel.IsActiveSelf());
    panel.Destroy();
    RunFrames();
    EXPECT_FALSE(OrderedViewsManager::IsVisibilityAny());
}

TEST(OrderedViews, ViewsThatAreLostOrThrowMakeWayForTheNext) {
    const ExpectedLog lost("The view with order 3 was removed from memory");
    const ExpectedLog failure("Ordered View std::runtime_error - stuck");
    View bottom, faulty;
    bottom.AddView();
    faulty.AddView();
    // Gone at the end of this statement without leaving the stack. Its entry with order 3 stays
    // behind until Refresh finds and logs it.
    std::make_unique<View>()->AddView();
    // Set only now, when the view above has already hidden this one. The next message, when it is
    // to show again, throws; the view is then dropped and bottom takes its place.
    faulty.react = [] { throw std::runtime_error("stuck"); };
    OrderedViewsManager::Refresh();
    EXPECT_EQ(bottom.told, "+-+");
    EXPECT_EQ(OrderedViewsManager::topNode(), OrderedViewsManager::lowestNode());
}

TEST(OrderedViews, AViewMayChangeTheStackWhileItIsTold) {
    View bottom, shy, top;
    bottom.AddView();
    shy.AddView();
    // Set after shy was shown, so it first acts when top hides shy. It then removes both views in
    // the middle of top's own AddView, and bottom has to show again.
    shy.react = Unowned([&] {
        shy.RemoveView();
        top.RemoveView();
    });
    top.AddView();
    EXPECT_EQ(bottom.told, "+-+");
    // Only bottom is left, with order 1, so the next view would get 2.
    EXPECT_EQ(OrderedViewsManager::GetNextOrder(), 2);
}

TEST(BuiltControls, ARowOfThemAnswersTouches) {
    NewScene();
    std::string trace;
    RectTransform& row = CanvasConstructor::AddHorizontal(CanvasConstructor::CreateSimpleCanvas(), 70, 100);
    auto& button = CanvasConstructor::AddButton(row, "Go", Unowned([&] { trace += "click "; }));
    auto& toggle = CanvasConstructor::AddToggle(row, "Sound", true,
                                                Unowned([&](auto&, bool isOn) { trace += isOn ? "on" : "off"; }));
    // Positions on the screen are read below, so the layout needs frames to settle first.
    RunFrames(2);
    const auto& flag = toggle.object()["Flag"].Get<RectTransform>();
    const Vec2 middle = toggle.rect().ScreenRect().Center();
    // The toggle starts on, with its flag left of the middle. One tap reports "off" and moves the
    // flag to the right.
    EXPECT_LT(flag.ScreenRect().Center().x, middle.x);
    fingers::Tap(button.rect().ScreenRect().Center());
    fingers::Tap(middle);
    EXPECT_EQ(trace, "click off");
    EXPECT_GT(flag.ScreenRect().Center().x, middle.x);
}

}  // namespace
}  // namespace nursery
