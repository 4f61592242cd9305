/*
 * Checks where rectangles end up after changes of screen, camera, pivot, parent or layout, and in
 * which order canvases are hit. Tests change a transform or a layout setting, run frames where the
 * result depends on a layout pass, and compare positions worked out by hand. At gives a point as
 * an offset from the screen's middle, and new rectangles are 100 by 100 unless a size is passed.
 */
#include "engine/input/event_system.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"
#include "tests/support/ui_stage.h"

namespace nursery {
namespace {

using Rects = UiStage;

TEST_F(Rects, AnchoredChildrenFollowTheCanvasOntoAnyScreen) {
    RectTransform& safe = AddRect(hud, "Safe");
    safe.Stretch(10);
    RectTransform& corner = AddRect(safe.object(), "Corner");
    corner.SetAnchorsInPlace({1, 1}, {1, 1});
    // The move bypasses the rectangle, so its offset from the top right anchor has to be taken
    // from the new position, or the corner would jump back on the next layout.
    corner.transform().SetPosition(Screen::Size() - 100.0f);  // As a drag or a tween would.

    for (const IVec2& size : {IVec2(1024, 768), IVec2(2100, 900)}) {
        Screen::SetWindowSize(size);
        Screen::LayOutAnew();
        RunFrames();
        // The tighter side decides. 1024 by 768 gives 1024 / 1778, about 0.58, and 2100 by 900
        // gives 0.9, which puts the corner's centre 90 pixels from the top and right edges.
        const float scale = std::min(size.x / 1778.0f, size.y / 1000.0f);
        EXPECT_TRUE(IsNear(corner.ScreenRect().Center(), Vec2(size) - 100 * scale));
        EXPECT_TRUE(IsNear(corner.ScreenRect().Size(), Vec2(100 * scale)));
        EXPECT_TRUE(IsNear(safe.ScreenRect().min, Vec2(10 * scale)));
    }
}

TEST_F(Rects, ACameraCanvasLivesInTheWorldAndStaysOnTheScreen) {
    SceneObject& canvas = scene.Create("World").Add<Canvas>(RenderMode::Camera).object();
    SceneObject& panel = Panel(canvas, "Panel", {300, 100}, {100, 100});
    EXPECT_TRUE(IsNear(panel.transform().Position(), {3, 1}, 0.01f));

    camera.transform().SetPosition(Vec2(20, 0));
    camera.SetOrthographicSize(2.5f);
    RunFrames();
    // Half the camera size halves world lengths: 300 canvas units were 3 and are now 1.5, added to
    // the camera's x of 20. On screen the panel still spans 250 to 350, so 340 hits and 360
    // misses.
    EXPECT_TRUE(IsNear(panel.transform().Position(), {21.5f, 0.5f}, 0.01f));
    EXPECT_TRUE(canvas.Get<Canvas>().IsHit(At(340, 140)));
    EXPECT_FALSE(canvas.Get<Canvas>().IsHit(At(360, 140)));
}

TEST_F(Rects, MovingThePivotInPlaceMovesNothing) {
    RectTransform& rect = AddRect(hud, "Card", {300, 100});
    rect.transform().SetLocalRotation(30);
    // Rotation with uneven scale catches a pivot shift that is worked out without either of them.
    rect.transform().SetLocalScale({2, 1});
    const RectTransform& child = AddRect(rect.object(), "Child");
    // A plain child without a rectangle has no anchors to follow, so it needs its own correction
    // when the parent's origin moves.
    const Transform& point = rect.object().AddChild("Point").transform();
    const Rect before = rect.WorldRect();

    rect.SetPivotInPlace({0, 1});
    EXPECT_TRUE(IsNear(rect.WorldRect().min, before.min));
    EXPECT_TRUE(IsNear(child.transform().Position(), kMiddle));
    EXPECT_TRUE(IsNear(point.Position(), kMiddle));
}

TEST_F(Rects, AStretchedRectKeepsItsPlaceAndSizeOutOfTheInterfaceAndBack) {
    RectTransform& rect = AddRect(AddRect(hud, "Slot", {300, 200}).object(), "Icon");
    rect.Stretch();
    // The empty parent comes first, taking the icon out of the interface, where there is nothing
    // to stretch to and the size must be kept.
    for (const Ref<SceneObject> parent : {Ref<SceneObject>(), Ref(hud)}) {
        rect.object().SetParent(parent);
        EXPECT_TRUE(IsNear(rect.WorldRect().min, At(-150, -100)));
        EXPECT_TRUE(IsNear(rect.Size(), {300, 200}));
    }
}

TEST_F(Rects, CanvasesAreHitInTheirSortingOrder) {
    SceneObject& raised = Panel(hud, "Raised", {0, 0}, {100, 100});
    raised.Add<Canvas>().sortingOrder = 1;
    SceneObject& later = Panel(hud, "Later", {0, 0}, {100, 100});
    auto& world = scene.Create("World").Add<Canvas>(RenderMode::Camera);
    world.sortingOrder = 99;
    SceneObject& beneath = Panel(world.object(), "Beneath", {0, 0}, {100, 100});

    // A camera canvas stays beneath the screen's canvases even with order 99; sorting order 1
    // lifts the nested canvas over its later sibling.
    EXPECT_EQ(EventSystem::UiAt(kMiddle), (std::vector<Ref<SceneObject>>{raised, later, beneath}));
    EXPECT_TRUE(IsNear(raised.Get<RectTransform>().Size(), {100, 100}));
}

TEST_F(Rects, AFittedColumnGrowsDownAndLeavesMovedChildrenAlone) {
    RectTransform& column = AddRect(hud, "Column", {200, 10});
    column.SetPivot({0.5f, 1});
    auto& group = column.object().Add<VerticalLayoutGroup>();
    group.spacing = 10;
    group.padding = Padding::All(20);
    group.childAlignment = TextAnchor::UpperCenter;
    column.object().Add<ContentSizeFitter>();
    RectTransform& first = AddRect(column.object(), "First", {100, 100});
    AddRect(column.object(), "Hidden").object().SetActive(false);
    RectTransform& last = AddRect(column.object(), "Last", {50, 60});
    RunFrames();
    // 20 + 100 + 10 + 60 + 20 = 210; the inactive child adds neither height nor spacing. The last
    // child's centre lies 20 + 100 + 10 + 30 = 160 below the top.
    EXPECT_TRUE(IsNear(column.Size(), {200, 210}));
    EXPECT_TRUE(IsNear(last.transform().Position(), At(0, -160)));

    last.transform().Translate({70, 0});
    RunFrames();
    EXPECT_TRUE(IsNear(last.transform().Position(), At(70, -160)));

    first.object().Destroy();
    RunFrames(2);
    // Losing a child triggers a new layout, which also undoes the sideways move: 20 + 30 = 50
    // below the top, at x = 0.
    EXPECT_TRUE(IsNear(last.transform().Position(), At(0, -50)));
}

TEST_F(Rects, NestedGroupsSettleInOneFrame) {
    RectTransform& cell = AddRect(hud, "Cell");
    cell.object().Add<GridLayoutGroup>().cellSize = {80, 40};
    for (int i = 0; i < 3; ++i) AddRect(cell.object(), "Item");
    RectTransform& row = AddRect(hud, "Row", {410, 100});
    auto& group = row.object().Add<HorizontalLayoutGroup>();
    group.stretchChildren = true;
    group.spacing = 10;
    AddRect(row.object(), "Other");
    // The cell gets its width only from the row: (410 - 10) / 2 = 200, enough for two columns of
    // 80. Laid out before the row, it would still be 100 wide and have one column, so the outer
    // group must settle first.
    cell.object().SetParent(row.object());
    RunFrames();
    EXPECT_TRUE(IsNear(cell.WorldRect().min, At(5, -50)));
    EXPECT_TRUE(IsNear(cell.object().Child(1).transform().Position(), At(125, 30)));
    EXPECT_TRUE(IsNear(cell.object().Child(2).transform().Position(), At(45, -10)));
}

}  // namespace
}  // namespace nursery
