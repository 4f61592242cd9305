/*
 * Checks where safe areas, alignments and screen shapes put things, with numbers worked out from a
 * view 1778 x 1000 in size and a camera that sees 5 units up and down from its centre, so 8.89 to
 * each side. The scripted device supplies the safe area, and SceneOfSize the other screens.
 */
#include "engine/platform/scripted_device.h"
#include "framework/core/layout/alignment.h"
#include "framework/core/layout/safe_area_container.h"
#include "framework/core/layout/smart_aspect_ratio.h"
#include "tests/support/ui_stage.h"

namespace nursery {

namespace {

using Layout = UiStage;

TEST_F(Layout, TheSafeAreaIsFollowedOnTheAxesThatAreNotIgnored) {
    RectTransform& rect = AddRect(hud, "Safe");
    rect.Stretch();
    rect.object().Add<SafeAreaContainer>().ignoreY = true;
    ScriptedDevice::Current().safeAreaShare = {{0.1f, 0.2f}, {0.95f, 1}};
    RunFrames();
    // 0.1 x 1778 = 177.8 and 0.95 x 1778 = 1689.1. The share of 0.2 at the bottom has no effect,
    // as y is ignored.
    EXPECT_TRUE(IsNear(rect.ScreenRect().min, {177.8f, 0}, 1));
    EXPECT_TRUE(IsNear(rect.ScreenRect().max, {1689.1f, 1000}, 1));

    using Safe = SafeAreaAlignment;
    const Vec3 pinned =
        Safe::CalculatePosition({0, 3, 7}, camera, Safe::hAlignment::right, Safe::vAlignment::none, -1, 0, true);
    // The safe right edge is at -8.89 + 0.95 x 17.78 = 8, and the offset of -1 gives 7. Without a
    // vertical alignment y stays 3.
    EXPECT_TRUE(IsNear(pinned, {7, 3}, 0.02f));
    EXPECT_EQ(pinned.z, 7);
}

TEST_F(Layout, AlignmentsAndTheirOffsetsUndoEachOther) {
    using H = Alignment::hAlignment;
    using V = Alignment::vAlignment;
    camera.transform().SetPosition(Vec2(10, 20));
    // With the camera at (10, 20), left gives 10 - 8.89 + 0.5 = 1.61. The relative kinds take the
    // offset as a share of the half view: 10 + 0.5 x 8.89 = 14.445 and 20 - 0.5 x 5 = 17.5.
    const std::tuple<H, V, Vec2> cases[] = {{H::left, V::top, {1.61f, 24.5f}},
                                            {H::right, V::bottom, {19.39f, 14.5f}},
                                            {H::center, V::center, {10.5f, 19.5f}},
                                            {H::centerRelative, V::centerRelative, {14.445f, 17.5f}}};
    for (const auto& [h, v, expected] : cases) {
        const Vec3 place = Alignment::CalculatePosition(Vec3(0), camera, h, v, 0.5f, -0.5f);
        EXPECT_TRUE(IsNear(place, expected, 0.01f));
        EXPECT_TRUE(IsNear(Alignment::CalculateOffsetForPosition(place, camera, h, v), {0.5f, -0.5f}, 0.01f));
    }
}

TEST_F(Layout, TheCameraFitsItselfToTheScreensShape) {
    // 1920 x 1200 keeps the full width of 16:9, as 1.778 / 1.6 = 1.111. 2048 x 1536 gets 1.143,
    // less than the 1.333 that would take.
    const std::pair<IVec2, float> cases[] = {
        {{1920, 1080}, 1}, {{2340, 1080}, 0.901f}, {{2048, 1536}, 1.143f}, {{1920, 1200}, 1.111f}};
    for (const auto& [size, factor] : cases) {
        auto& fitted = SceneOfSize(size).Create("Camera").Add<Camera>();
        fitted.SetOrthographicSize(5);
        fitted.object().Add<SmartAspectRatio>();
        EXPECT_NEAR(fitted.OrthographicSize() / 5, factor, 0.002f) << size.x;
    }
}

}  // namespace

}  // namespace nursery
