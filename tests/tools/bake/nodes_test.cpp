/*
 * Bakes short SVG scenes and rigs and checks the resulting nodes: poses, pivots, markers,
 * inherited settings, interface widgets and skins. Bake() has to come first, since Node(),
 * Picture() and art are read for its result, and nodes are looked up by their path of ids. A
 * hundred SVG pixels make one unit and y changes its sign, which is behind most of the expected
 * numbers. Inside a canvas, positions and widget frames stay in pixels instead, though y still
 * points up.
 */
#include "tests/tools/bake/bake_fixture.h"

namespace nursery {
namespace {

using BakedNodes = BakeFixture;
using Shape = baked::Collider::Shape;

// Groups without an id leave no node, so their transforms are folded into the node below: Nested
// stands at 50 + 2 * 10 = 70 and 2 * -10 = -20 pixels, which gives 0.7 and 0.2. Its "10-10" is two
// numbers, as SVG lets a minus sign start the next one.
TEST_F(BakedNodes, PosesTurnIntoUnitsWithYUp) {
    Bake("scenes/a", R"svg(
        <g id="Turned" transform="translate(100,-200) rotate(30) scale(2 3)"/>
        <g id="Mirrored" transform="scale(-1 1)"/>
        <g id="UpsideDown" transform="scale(1 -1)"/>
        <g transform="translate(50)"><g transform="scale(2)"><g id="Nested" transform="translate(10-10)"/></g></g>)svg");
    EXPECT_EQ(Text(Node("Turned").position), "1 2");
    EXPECT_NEAR(Node("Turned").rotation, -30, 1e-4);
    EXPECT_EQ(Text(Node("Turned").scale), "2 3");
    EXPECT_EQ(Text(Node("Mirrored").scale), "-1 1");
    // A mirrored x could also be written as half a turn with a mirrored y, so the angle is pinned
    // to 0 along with the scale.
    EXPECT_EQ(Node("Mirrored").rotation, 0);
    EXPECT_EQ(Text(Node("UpsideDown").scale), "1 -1");
    EXPECT_EQ(Text(Node("Nested").position), "0.7 0.2");
    EXPECT_EQ(Text(Node("Nested").scale), "2 2");
}

// The node moves to its pivot and everything inside is measured from there. Door lands at 100 + 2
// * 50 = 200 and 2 * 100 = 200 pixels, hence "2 -2". Knob's own pivot counts from Door's: 80 - 50
// = 30 and 50 - 100 = -50, hence "0.3 0.5".
TEST_F(BakedNodes, APivotMovesNeitherArtNorChildrenNorMarkers) {
    Bake("scenes/a", R"svg(
        <g id="Door" transform="translate(100 0) scale(2)" data-pivot="50 100">
          <rect x="50" y="0" width="40" height="100" fill="#f00"/>
          <g id="Knob" data-pivot="80 50"/>
          <circle class="point" id="Hint" cx="50" cy="0"/>
          <rect class="hit" x="50" y="0" width="40" height="100"/>
        </g>)svg");
    EXPECT_EQ(Text(Node("Door").position), "2 -2");
    // The rectangle covers 0 to 0.4 and 0 to 1 from the pivot. The extra 0.005 on every side is
    // one texel of margin at scale 2.
    EXPECT_EQ(Text(Picture("Door").bounds), "-0.005 -0.005 0.41 1.01");
    EXPECT_EQ(Text(Node("Door/Knob").position), "0.3 0.5");
    EXPECT_EQ(Text(Node("Door/Hint").position), "0 1");
    EXPECT_EQ(Text(Node("Door").colliders.at(0).centre), "0.2 0.5");
}

TEST_F(BakedNodes, MarkersBecomePathsAndCollidersAndAreNeverDrawn) {
    Bake("scenes/a", R"svg(
        <g id="Toy">
          <circle class="hit" cx="10" r="40" transform="scale(2)"/>
          <rect class="trigger" width="100" height="50"/>
          <rect class="hit" width="100" height="50" transform="rotate(90)"/>
          <ellipse class="hit" rx="100" ry="50"/>
        </g>
        <polyline class="path" id="Route" points="0,0 100,-80" transform="translate(10 0)"/>)svg");
    const auto& colliders = Node("Toy").colliders;
    ASSERT_EQ(colliders.size(), 4U);
    EXPECT_EQ(colliders[0].shape, Shape::Circle);
    // The marker's own transform is worked into the collider: a diameter of 2 * 40 * 2 = 160
    // pixels and a centre at 2 * 10 = 20.
    EXPECT_EQ(Text(colliders[0].size) + " at " + Text(colliders[0].centre), "1.6 1.6 at 0.2 0");
    EXPECT_FALSE(colliders[0].isTrigger);
    EXPECT_EQ(colliders[1].shape, Shape::Box);
    EXPECT_TRUE(colliders[1].isTrigger);
    // A turned box is kept as corner points. The corner at 100, 50 turns to -50, 100 in the SVG,
    // which is -0.5, -1 with y up.
    EXPECT_EQ(Text(colliders[2].points.at(1)), "-0.5 -1");
    // An ellipse becomes a polygon too, and this point is its top, 50 pixels above the centre.
    EXPECT_EQ(Text(colliders[3].points.at(4)), "0 0.5");
    // Points of a path become child nodes named by their index from 0, with the path's transform
    // applied: 100 + 10 = 110 pixels across.
    EXPECT_EQ(Text(Node("Route/1").position), "1.1 0.8");
    EXPECT_TRUE(art.pages.empty());
}

TEST_F(BakedNodes, OrderIsInheritedAndOtherSettingsAreNot) {
    Bake("scenes/a", R"svg(
        <g id="A" data-order="5" data-active="false" data-tag="Toy" data-z="-1" style="opacity: .5">
          <g id="B"><g id="C" data-order="-2"/></g>
        </g>)svg");
    // B sets no order and takes 5 from A, while C's own -2 replaces the inherited value instead of
    // adding to it.
    EXPECT_EQ(Node("A/B").order, 5);
    EXPECT_EQ(Node("A/B/C").order, -2);
    EXPECT_FALSE(Node("A").isActive);
    EXPECT_TRUE(Node("A/B").isActive);
    EXPECT_EQ(Node("A").tag + "," + Node("A/B").tag, "Toy,");
    EXPECT_EQ(Node("A").z, -1);
    EXPECT_EQ(Node("A").opacity, 0.5f);
}

TEST_F(BakedNodes, TheInterfaceIsMeasuredInPixels) {
    Bake("scenes/a", R"svg(
        <g id="Hud" data-canvas="overlay" fill="#f00" font-size="100px">
          <g id="Panel" data-anchor="right stretch-y" transform="translate(770 10)" data-slice="10 20 30 40">
            <rect class="frame" x="-100" y="-300" width="200" height="400"/>
            <rect x="-100" y="-300" width="200" height="400" stroke="#00f" stroke-width="6"/>
            <text id="Count" x="90" y="35" text-anchor="end" font-weight="700" data-size="200 80"> 50  coins </text>
            <g id="Toy" data-world="" transform="translate(20 0)"><g id="Wheel" transform="translate(50 0)"/></g>
          </g>
        </g>)svg");
    const baked::Widget& panel = *Node("Hud/Panel").widget;
    EXPECT_EQ(Text(Node("Hud/Panel").position), "770 -10");
    EXPECT_EQ(Text(panel.anchorMin) + " to " + Text(panel.anchorMax), "1 0 to 1 1");
    // The rectangle with class "frame" sets the widget's frame. It spans y from -300 to 100 in the
    // SVG, so its lower edge is at -100 with y up.
    EXPECT_EQ(Text(*panel.frame), "-100 -100 200 400");
    EXPECT_EQ(Text(Picture("Hud/Panel").frame), "-1 -1 2 4");
    // Half of the 6 pixel stroke lies outside the rectangle, which adds 0.03 on every side.
    EXPECT_EQ(Text(Picture("Hud/Panel").bounds), "-1.03 -1.03 2.06 4.06") << "the outline overhangs the frame";
    // The four numbers of data-slice run top, right, bottom, left, as in CSS.
    EXPECT_EQ(Picture("Hud/Panel").slice, (baked::Borders{.left = 0.4f, .bottom = 0.3f, .right = 0.2f, .top = 0.1f}));

    const baked::Node& count = Node("Hud/Panel/Count");
    EXPECT_EQ(count.widget->text->value, "50 coins");
    EXPECT_TRUE(count.widget->text->isBold);
    EXPECT_EQ(count.widget->text->colour.g, 0);
    // Text that ends at its anchor has a frame reaching left from it, from -200 to 0. The 80
    // pixels of height start 5 below the baseline.
    EXPECT_EQ(Text(count.position) + ", " + Text(*count.widget->frame), "90 -35, -200 -5 200 80");

    // data-world returns to units below this node: the scale of 100 makes up for it, so Wheel's
    // 0.5 still comes to 50 pixels on the canvas.
    EXPECT_EQ(Text(Node("Hud/Panel/Toy").position) + ", " + Text(Node("Hud/Panel/Toy").scale), "20 0, 100 100");
    EXPECT_EQ(Text(Node("Hud/Panel/Toy/Wheel").position), "0.5 0");
}

TEST_F(BakedNodes, ARigKeepsAPictureForEachSkinOnlyWhereTheyDiffer) {
    // The clips have to be in place before Bake() reads the rig's folder.
    bakery.Write("rigs/pet/clips.yaml", "nod: {length: 1, keys: {Body.rotate: {0: 0, 1: 8}}}");
    Bake("rigs/pet", R"svg(
        <g id="Body" data-depth="3">
          <circle r="20" fill="#f00" data-skin="Cat"/><circle r="20" fill="#00f" data-skin="Dog Fox"/>
          <g id="Mouth" data-slot="wide open">
            <g id="shut"><circle r="5"/></g><g id="open" data-name="wide open"><circle r="9"/></g>
          </g>
          <g id="Tail" data-skin="Fox"><g id="Tip"><circle r="3"/></g></g>
        </g>)svg",
         "data-skins='Cat Dog Fox' data-skin-aliases='kitty=Cat'");
    // The list has one entry per skin in the order of data-skins: Cat, Dog, Fox.
    const auto& body = Node("Body").bone->pictureBySkin;
    EXPECT_EQ(ColourAt(art.pictures.at(body[0]), 0, 0), "ff0000ff");
    EXPECT_EQ(ColourAt(art.pictures.at(body[1]), 0, 0), "0000ffff");
    EXPECT_EQ(body[1], body[2]);
    // Two for Body, one each for shut, the open mouth and Tip. Dog and Fox share theirs.
    EXPECT_EQ(art.pictures.size(), 5U);
    // Tip has no data-skin of its own; Tail's limits it to Fox, so the other two skins get kNone.
    EXPECT_EQ(Node("Body/Tail/Tip").bone->pictureBySkin, (std::vector{baked::kNone, baked::kNone, 4}));
    // data-name replaces the id in the path, and the slot's default is matched against that name.
    EXPECT_EQ(Node("Body/Mouth").bone->defaultAttachment, baked::FindNode(art, "Body/Mouth/wide open"));
    EXPECT_EQ(Node("Body").bone->depth, 3);
    EXPECT_EQ(art.skinAliases.at("kitty"), "Cat");
    EXPECT_EQ(art.clipNames, std::vector<std::string>{"nod"});
}

}  // namespace
}  // namespace nursery
