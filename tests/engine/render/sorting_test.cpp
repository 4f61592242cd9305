/*
 * Tests which of several overlapping renderers ends up on top, by reading the colour where they
 * overlap. Order within a group, depth, place in the tree, nested groups and overlays are changed
 * one at a time between readings. The last test counts draw calls instead.
 */
#include "engine/render/sorting_group.h"
#include "tests/engine/render/stage.h"

namespace nursery {
namespace {

using Sorting = Stage;

TEST_F(Sorting, GoesByOrderThenDepthThenTheTree) {
    auto& red = Put(root, Square(kRed));
    auto& green = Put(root, Square(kGreen));
    EXPECT_EQ(ColorAt({0, 0}), kGreen);
    red.object().SetAsLastSibling();
    EXPECT_EQ(ColorAt({0, 0}), kRed);
    // Nearer to the camera, which beats the place in the tree; the order set next beats both.
    green.transform().SetPosition(Vec3(0, 0, -1));
    EXPECT_EQ(ColorAt({0, 0}), kGreen);
    red.sortingOrder = 1;
    EXPECT_EQ(ColorAt({0, 0}), kRed);
    red.SetEnabled(false);
    EXPECT_EQ(ColorAt({0, 0}), kGreen);
    green.object().Destroy();
    RunFrames();
    EXPECT_EQ(ColorAt({0, 0}), kNothing);
}

TEST_F(Sorting, NestedGroupsEachDrawAsOne) {
    auto& outer = root.AddChild("Outer").Add<SortingGroup>();
    auto& inner = outer.object().AddChild("Inner").Add<SortingGroup>();
    auto& red = Put(inner.object(), Square(kRed, 6), 100);
    Put(outer.object(), Square(kGreen, 4), 50);
    Put(root, Square(kBlue, 2), 1);
    EXPECT_EQ(ColorAt({0, 0}), kBlue);
    // This point is in the red (to 3) and the green (to 2) but not the blue (to 1). Red's 100
    // counts only inside its group, which has 0 against green's 50.
    EXPECT_EQ(ColorAt({1.5f, 0}), kGreen);
    EXPECT_EQ(SortingOrderOf(red.object()), 0);

    inner.sortingOrder = 51;
    EXPECT_EQ(ColorAt({0, 0}), kBlue);
    EXPECT_EQ(ColorAt({1.5f, 0}), kRed);

    // Without the outer group, the inner one's 51 competes directly with blue's 1.
    outer.SetEnabled(false);
    EXPECT_EQ(ColorAt({0, 0}), kRed);
    EXPECT_EQ(SortingOrderOf(red.object()), 51);
}

TEST_F(Sorting, OverlaysAndTheirSpritesCoverTheWorldAndNeedNoCamera) {
    Put(root, Square(kRed, 30), 1000);
    SceneObject& overlay = root.AddChild("Overlay");
    overlay.Add<Sketch>([](Painter& painter) { painter.FillRect({{0, 0}, {40, 40}}, {0, 1, 0, 1}); });
    // Under an overlay, units are screen pixels from the bottom left: the blue square spans 25 to
    // 35 and lies over the green fill.
    Put(overlay, Square(kBlue, 10), 0, {30, 30});
    for (const bool hasCamera : {true, false}) {
        camera.SetEnabled(hasCamera);
        const Pixels frame = Shoot();
        EXPECT_EQ(frame.At(5, 175), kGreen);
        EXPECT_EQ(frame.At(30, 150), kBlue);
        EXPECT_EQ(frame.At(160, 90) == kRed, hasCamera);
    }
}

TEST_F(Sorting, OneTextureIsOneCallAndWhatIsOutOfViewIsNone) {
    const Sprite shared = Square(kRed);
    for (int i = 0; i < 20; ++i) {
        Put(root, shared, i);
        // These have textures of their own and sort between the shared ones, but lie at x = 40,
        // outside the view. Were they drawn, there would be more than one call.
        Put(root, Square(kGreen), i, {40, 0});
    }
    Shoot();
    EXPECT_EQ(Graphics::DrawCalls(), 1);
}

}  // namespace
}  // namespace nursery
