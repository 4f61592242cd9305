/*
 * Bakes small SVG drawings, opens them as scenes and checks what was built from them: components,
 * inherited values, places on screen and drawn pixels. A drawing's y points down and the world's
 * up, with 100 drawn units to one world unit, while the interface here has one pixel to a unit.
 * The default window of 1778 by 1000 has the drawing's origin at its middle, 889 and 500, on which
 * most of the expected numbers rest.
 */
#include <gtest/gtest.h>

#include "engine/animation/skeleton.h"
#include "engine/content/content.h"
#include "engine/content/scene_art.h"
#include "engine/physics/collider.h"
#include "engine/platform/offscreen.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/support/bakery.h"
#include "tests/support/frames.h"

namespace nursery {
namespace {

constexpr const char* kHud = R"svg(
    <g id="Hud" data-canvas="overlay" data-order="7">
      <g id="Corners">
        <g id="Home" data-anchor="top left" transform="translate(-789 -400)" data-sprite="sheets/ui/Button"/>
      </g>
      <g id="Bar" data-anchor="bottom stretch-x" transform="translate(-800 400)">
        <rect class="frame" width="1600" height="80"/>
        <g id="End" data-anchor="right" transform="translate(1550 40)" data-sprite="sheets/ui/Button"/>
        <text id="Count" x="20" y="50" font-size="30" opacity=".5">12</text>
      </g>
    </g>)svg";

class Building : public testing::Test {
protected:
    // Bakes all that was written so far in one go, so a test that needs more files, such as a rig,
    // must write them before this call.
    Scene& Open(const std::string& body, IVec2 window = {1778, 1000}) {
        bakery.WriteSvg("sheets/ui.svg", R"svg(
            <g id="Button"><rect x="-50" y="-50" width="100" height="100" fill="#0f0"/></g>
            <g id="Dialog" data-ui="true" data-anchor="stretch" data-tag="Modal" transform="translate(2000 0)">
              <g id="Close" data-anchor="top right" transform="translate(789 -400)" data-sprite="sheets/ui/Button"/>
            </g>)svg");
        bakery.WriteSvg("scenes/a.svg", body);
        bakery.BakeAndUse();
        InstallSceneArt();
        Screen::SetWindowSize(window);
        SceneManager::Register({.name = "A", .art = {"scenes/a"}});
        return SceneManager::LoadNow("A");
    }

    // Rounded to whole pixels, with y counted from the bottom of the window, so that places
    // compare as text.
    static std::string OnScreen(const SceneObject& object) {
        const Rect rect = object.Get<RectTransform>().ScreenRect();
        return fmt::format("{:.0f} {:.0f} to {:.0f} {:.0f}", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
    }

    Bakery bakery;
};

TEST_F(Building, ObjectsGetTheirRenderersAndColliders) {
    const Scene& scene = Open(R"svg(
        <g id="Shelf" transform="translate(200 -100) scale(-1 1)" data-order="4" opacity=".5" data-active="false">
          <g id="Toy" transform="translate(100 0)" data-sprite="sheets/ui/Button" opacity=".5" data-layer="Toys">
            <circle class="trigger" cy="-100" r="50"/>
          </g>
          <g id="Gap" data-sprite=""/>
        </g>)svg");
    const SceneObject& toy = scene["Shelf/Toy"];
    EXPECT_FALSE(toy.IsActiveInHierarchy());
    EXPECT_EQ(toy.layer(), LayerIndex("Toys"));
    EXPECT_EQ(toy.Get<SpriteRenderer>().sprite, Content::GetSprite("sheets/ui/Button"));
    // The order comes down from the shelf, and the opacities multiply: 0.5 * 0.5 is 0.25.
    EXPECT_EQ(toy.Get<SpriteRenderer>().sortingOrder, 4);
    EXPECT_EQ(toy.Get<SpriteRenderer>().color.a, 0.25f);
    EXPECT_TRUE(toy.Get<Collider2D>().isTrigger);
    // The shelf is mirrored, so the toy lies at 200 - 100 = 100 drawn units across and 100 up,
    // which is (1, 1) in the world. Its circle is 1 higher, at (1, 2), and with a radius of 0.5
    // ends at 2.5.
    EXPECT_TRUE(toy.Get<Collider2D>().Contains({1, 2.45f}));
    EXPECT_FALSE(toy.Get<Collider2D>().Contains({1, 2.55f}));
    EXPECT_FALSE(scene["Shelf/Gap"].Get<SpriteRenderer>().sprite);
    EXPECT_EQ(scene["Shelf"].Find<SpriteRenderer>(), nullptr);
}

TEST_F(Building, APlacedRigWearsItsSkinAndLoopsItsClipInTheWorldAndTheInterface) {
    bakery.WriteSvg("rigs/pet/rig.svg", "<g id='Nose' transform='translate(50 0)'/>",
                    "data-skins='Cat Dog' data-skin-aliases='puppy=Dog'");
    bakery.Write("rigs/pet/clips.yaml", "turn: {length: 1, keys: {Nose.rotate: {0: 0, 1: 100 linear}}}");
    const Scene& scene = Open(R"svg(
        <g id="Pet" data-rig="rigs/pet" data-skin="puppy" data-clip="turn" data-order="3"/>
        <g id="Hud" data-canvas="overlay"><g id="Pet" data-rig="rigs/pet" data-anchor="left"/></g>)svg");
    RunSeconds(1.5f);
    const auto& pet = scene["Pet"].Get<Skeleton>();
    EXPECT_EQ(pet.Skin(), "Dog");
    EXPECT_EQ(SortingOrderOf(pet.Bone("Nose")), 3);
    // Half way through the second pass the clip stands at 50 degrees, clockwise as drawn and so
    // negative in the world. At 100 degrees a second, the tolerance of 3 allows for 0.03 seconds.
    EXPECT_NEAR(pet.Bone("Nose").transform().Rotation(), -50, 3);
    EXPECT_NEAR(scene["Hud/Pet"].Get<Skeleton>().Bone("Nose").transform().Position().x, 889 + 50, 0.1f);
}

TEST_F(Building, TheInterfaceLiesAsDrawnInTheFramesOwnShape) {
    const Scene& scene = Open(kHud);
    // The middle of the button is at 889 - 789 = 100 and 500 + 400 = 900, and it reaches 50 to
    // each side.
    EXPECT_EQ(OnScreen(scene["Hud/Corners/Home"]), "50 850 to 150 950");
    EXPECT_EQ(OnScreen(scene["Hud/Bar"]), "89 20 to 1689 100");
    // The shifts of the bar and of what lies in it add up: 889 - 800 + 1550 = 1639 across and 500
    // - 400 - 40 = 60 up.
    EXPECT_EQ(OnScreen(scene["Hud/Bar/End"]), "1589 10 to 1689 110");
    EXPECT_EQ(scene["Hud"].Get<Canvas>().sortingOrder, 7);
    // The rect of class frame gives the bar its size but no picture.
    EXPECT_EQ(scene["Hud/Bar"].Find<Image>(), nullptr);
    EXPECT_EQ(scene["Hud/Bar/Count"].Get<Text>().text, "12");
    EXPECT_EQ(scene["Hud/Bar/Count"].Get<Text>().color.a, 0.5f);
}

TEST_F(Building, TheInterfaceAndPiecesBuiltIntoItKeepToTheirEdgesInAWiderWindow) {
    const Scene& scene = Open(kHud, {2200, 1000});
    EXPECT_EQ(OnScreen(scene["Hud/Corners/Home"]), "50 850 to 150 950");
    // The window is 422 wider. The bar's left edge stays, its right edge moves from 1689 to 2111,
    // and the button anchored there goes along.
    EXPECT_EQ(OnScreen(scene["Hud/Bar"]), "89 20 to 2111 100");
    EXPECT_EQ(OnScreen(scene["Hud/Bar/End"]), "2011 10 to 2111 110");

    SceneObject& dialog = scene["Hud"].AddChild("Question");
    // The object keeps its own name and takes the tag of the piece. The piece's shift of 2000
    // within its sheet does not count: Close has its middle at 889 + 789 + 422 = 2100.
    Content::Build(dialog, "sheets/ui/Dialog");
    EXPECT_EQ(dialog.name() + " " + dialog.tag(), "Question Modal");
    EXPECT_EQ(OnScreen(dialog["Close"]), "2050 850 to 2150 950");
}

TEST_F(Building, TheScreenShowsWhatWasDrawn) {
    const Scene& scene = Open(R"svg(
        <g id="Wall"><rect x="-1200" y="-700" width="2400" height="1400" fill="#00f"/></g>
        <g id="Veil" opacity=".2"><rect x="-1200" y="-700" width="2400" height="200" fill="#f00"/>
          <rect x="-1200" y="-500" width="2400" height="100"/></g>
        <g id="Flag" transform="translate(100 -200) rotate(90)" data-pivot="30 30">
          <rect width="200" height="50" fill="#f00"/><rect x="200" width="50" height="50" fill="#ff0"/>
        </g>
        <g id="Hud" data-canvas="overlay">
          <g id="Toy" data-world="true" transform="translate(-500 300)" data-sprite="sheets/ui/Button"/>
        </g>)svg");
    scene.Create("Camera").Add<Camera>();
    UseOffscreenSurface();
    Graphics::DrawFrame();
    const Pixels frame = Graphics::ReadFrame();
    const auto at = [&](int x, int y) { return frame.At(889 + x, 500 + y); };
    // Turned by 90 degrees, a point (x, y) of the flag lands at (100 - y, x - 200). So (5, 25) in
    // the red shows at (75, -195), (225, 25) in the yellow at (75, 25), and (100, -5), just
    // outside, leaves the wall to be seen at (105, -100).
    EXPECT_EQ(at(75, -195), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(at(75, 25), (Color32{255, 255, 0, 255}));
    EXPECT_EQ(at(105, -100), (Color32{0, 0, 255, 255}));
    // A rect without a fill is black in SVG. At 0.2 over the blue wall it leaves 255 * 0.8 = 204.
    EXPECT_EQ(at(0, -450), (Color32{0, 0, 204, 255})) << "an opaque picture that is faded still blends";
    // The toy's left edge is at -500 - 50 = -550, between these two points.
    EXPECT_EQ(at(-545, 345), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(at(-555, 345), (Color32{0, 0, 255, 255}));
}

}  // namespace
}  // namespace nursery
