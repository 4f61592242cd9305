/*
 * Checks helpers that measure or adjust what is in a scene: screen edges, pivots, orientation and
 * animation clips. Each test builds just the objects it needs, calls the helper and compares the
 * result with numbers that follow from the setup. Window size and baked content have to be in
 * place before the objects and calls that depend on them.
 */
#include "framework/core/utils/scene_utils.h"
#include "engine/animation/animator.h"
#include "engine/content/baked/clips.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/screen/get_screen.h"
#include "framework/core/screen/orientation_monitor.h"
#include "framework/core/utils/clip_utils.h"
#include "tests/support/bakery.h"
#include "tests/support/expected_log.h"
#include "tests/support/frames.h"

namespace nursery {
namespace {

TEST(SceneUtilities, TheScreensEdgesAndAspectComeFromTheCamera) {
    EXPECT_EQ(Utils::GetAspectDelta(), 0);
    Screen::SetWindowSize({900, 600});
    Screen::LayOutAnew();
    auto& camera = NewScene().Create("Eye").Add<Camera>();
    // The size is half the height seen. At 900 by 600 the half width is 4 * 1.5 = 6, so with the
    // camera at (1, 2) the left edge is 1 - 6 = -5 and the top is 2 + 4 = 6.
    camera.SetOrthographicSize(4);
    camera.transform().SetPosition(Vec2(1, 2));
    EXPECT_NEAR(Utils::GetAspectDelta(), 0.375f, 1e-4f);
    EXPECT_FLOAT_EQ(GetScreen::left(), -5);
    EXPECT_FLOAT_EQ(GetScreen::top(), 6);
}

TEST(SceneUtilities, CentringAPivotLeavesTheRectangleWhereItIs) {
    RectTransform& rect = AddRect(NewScene().root(), "Button", {200, 80});
    rect.SetPivot({0, 1});
    // Makes the scale matter: moving the pivot to the middle takes a shift of 200 by 80, not 100
    // by 40, to keep the rectangle in place.
    rect.transform().SetLocalScale(2);
    const Rect before = rect.WorldRect();
    RectTransformUtils::CenterPivot(rect);
    EXPECT_EQ(rect.Pivot(), Vec2(0.5f));
    EXPECT_EQ(rect.WorldRect(), before);
}

TEST(SceneUtilities, AFlipIsReportedOnlyWhereTheScreenMayTurn) {
    int flips = 0;
    // Subscribed while turning is not allowed, so it is never told. Had the flag been asked only
    // at the flip, the sum would be 101 instead of 1.
    OrientationMonitor::OnOrientationChanged() += Unowned([&] { flips += 100; });
    OrientationMonitor::canRotateBothWays = true;
    OrientationMonitor::OnOrientationChanged() += Unowned([&] { ++flips; });
    Screen::SetWindowSize({600, 900});
    RunFrames(3);
    EXPECT_EQ(flips, 1);
    EXPECT_FALSE(OrientationMonitor::IsLandscape());
}

TEST(SceneUtilities, ClipsTellTheirLengthAndTheTimeBetweenEvents) {
    const Bakery content;
    content.Write("clips/door.yaml", "Open: {length: 1.5, events: {0.25: creak, 1.0: bang}}");
    content.BakeAndUse();
    const auto& animator = NewScene().Create("Door").Add<Animator>(AnimatorController("clips/door").Once("Open"));
    EXPECT_EQ(Utils::GetClipLength(animator, "Open"), 1.5f);
    const baked::Clip* clip = Extensions::GetClip(animator, "Open");
    ASSERT_NE(clip, nullptr);
    // The events lie at 1.0 and 0.25, so the gap is 0.75.
    EXPECT_EQ(Extensions::GetTimeBetweenAnimationEvents(*clip, "bang", "creak"), 0.75f);

    // An unknown event or clip is no error for the caller: it gets 0 or a null pointer, and a log
    // line says which name was not found.
    const ExpectedLog noEvent("There is no event with knock functionName.");
    const ExpectedLog noClip("Animator [Door] have no clip with name: Shut");
    EXPECT_EQ(Extensions::GetTimeBetweenAnimationEvents(*clip, "knock", "bang"), 0);
    EXPECT_EQ(Utils::GetClipLength(animator, "Shut"), 0);
    EXPECT_EQ(Extensions::GetClip(animator, "Shut"), nullptr);
}

}  // namespace
}  // namespace nursery
