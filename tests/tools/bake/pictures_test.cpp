/*
 * Checks the pixels of baked pictures: what is drawn into them, how sharp they are, how they are
 * trimmed, shared and spread over pages, and what references bring in. The tests bake a short SVG
 * and then sample it in two ways. ColourAt() takes a place in the picture's own SVG pixels, with y
 * down, while Texel() reads straight from a page. Colours are written as premultiplied rrggbbaa,
 * so a see-through red has a small red part too.
 */
#include "tests/tools/bake/bake_fixture.h"

namespace nursery {
namespace {

using BakedPictures = BakeFixture;

TEST_F(BakedPictures, APictureIsItsOwnShapesTrimmedPremultipliedAndInInheritedStyle) {
    Bake("scenes/a", R"svg(
        <g id="Room" fill="#00f" opacity=".5" transform="rotate(45)">
          <g id="Flag" display="none">
            <rect x="-300" y="-300" width="900" height="900" fill="none"/>
            <rect x="10" y="20" width="30" height="10"/>
            <g opacity=".2"><rect x="10" y="30" width="30" height="10" fill="#f00"/></g>
            <g id="Child"><rect width="500" height="500" fill="#0f0"/></g>
            <circle class="guide" r="200"/>
          </g>
        </g>)svg");
    // Flag is hidden by display="none" and still gets its picture.
    const baked::Picture& flag = Picture("Room/Flag");
    // The two visible rectangles span 10 to 40 across and 20 to 40 down, and a margin of one pixel
    // is added on every side. The large rectangle without a fill, the guide and Child, which is a
    // node of its own, do not widen it.
    EXPECT_EQ(Text(flag.bounds), "0.09 -0.41 0.32 0.22");
    // Blue is inherited from Room, but Room's opacity and turn are not drawn into the picture.
    EXPECT_EQ(ColourAt(flag, 20, 25), "0000ffff");
    // An opacity of .2 gives 0.2 * 255 = 51, which is 33 in hex, for alpha and for the
    // premultiplied red alike.
    EXPECT_EQ(ColourAt(flag, 20, 35), "33000033");
    EXPECT_EQ(ColourAt(flag, 9.5f, 25), "00000000");
    EXPECT_FALSE(flag.isOpaque);
    // Room has no shapes outside its named groups, so it has nothing to draw.
    EXPECT_EQ(Node("Room").picture, baked::kNone);
}

TEST_F(BakedPictures, SharpnessFollowsTheScalesAboveButNotASheetsLayout) {
    const std::string body = R"svg(
        <g id="A" transform="translate(300 0) scale(-2 1)">
          <g id="B" data-density="1.5"><rect width="20" height="10"/></g>
        </g>)svg";
    Bake("scenes/a", body);
    // 20 pixels at a scale of 2 and a density of 1.5 need 60 texels, plus one of margin on either
    // side. The mirroring does not matter here.
    EXPECT_EQ(Picture("A/B").width, 60 + 2);
    // The picture is sharper but not larger: 62 texels at 300 per unit are about 0.207 units.
    EXPECT_NEAR(Picture("A/B").bounds.width, 0.2f, 0.01f);
    Bake("sheets/a", body);
    // In a sheet the transform of A merely lays the items out, so it counts neither for sharpness,
    // leaving 20 * 1.5 = 30, nor for the pose checked below.
    EXPECT_EQ(Picture("A/B").width, 30 + 2);
    EXPECT_EQ(Text(Node("A").position) + ", " + Text(Node("A").scale), "0 0, 1 1");
}

TEST_F(BakedPictures, ABackdropIsOpaqueOnATextureOfItsOwnAndAFlatShadeTakesNoRoom) {
    Bake("scenes/a", R"svg(
        <g id="Backdrop"><rect x="-1200" y="-700" width="2400" height="1400" fill="#f00"/><circle r="50"/></g>
        <g id="Night"><rect x="-1200" y="-700" width="2400" height="1400" fill-opacity=".2"/></g>)svg");
    const baked::Picture& backdrop = Picture("Backdrop");
    EXPECT_TRUE(backdrop.isOpaque);
    // No margin is added here, unlike for the trimmed pictures above, because see-through texels
    // would show at the rim.
    EXPECT_EQ(Text(backdrop.bounds), "-12 -7 24 14");
    EXPECT_EQ(Texel(backdrop.page, 0, 0), "ff0000ff") << "the edge is repeated, so it cannot fade";
    EXPECT_EQ(Text(Picture("Night").bounds), "-12 -7 24 14");
    EXPECT_EQ(ColourAt(Picture("Night"), 0, 0), "00000033");
    // A single colour can be stretched from a few texels, so the page stays tiny while the bounds
    // keep the full 24 by 14 units.
    EXPECT_LT(art.pages.at(Picture("Night").page).width, 20);
}

TEST_F(BakedPictures, ManyPicturesSpillOntoMorePagesWithoutTouching) {
    const auto circles = [](int count) {
        std::string body;
        for (int i = 0; i < count; ++i) {
            // The index goes into the red channel. That tells the pictures apart when they are
            // read back, and it keeps them from being stored once as equal drawings.
            body += fmt::format("<g id='P{0}'><circle r='300' fill='#{0:02x}0000'/></g>", i);
        }
        return body;
    };
    // Twice what a page of 2048 x 4096 holds.
    Bake("rigs/a", circles(36));
    EXPECT_EQ(art.pages.size(), 1U) << "a rig has larger pages, so that it draws in one call";
    Bake("sheets/a", circles(12));
    EXPECT_EQ(art.pages.size(), 2U);
    for (int i = 0; i < 12; ++i) {
        const baked::Picture& picture = Picture(fmt::format("P{}", i));
        // Two pixels inside the circle's upper rim, where a picture overlapped by a neighbour
        // would show the wrong red.
        EXPECT_EQ(ColourAt(picture, 0, -298), fmt::format("{:02x}0000ff", i));
        // Three texels past the right edge the page must still be empty, so that filtering does
        // not pull in a neighbour's colour.
        EXPECT_EQ(Texel(picture.page, picture.x + picture.width + 3, picture.y + picture.height / 2), "00000000");
    }
}

TEST_F(BakedPictures, ARigCanKeepEachSkinAndEachNamedPartOnAPageThatHoldsAllItShows) {
    Bake("rigs/pet", R"svg(
        <g id="Body"><circle r="20" fill="#0f0"/></g>
        <g id="Head"><circle r="9" fill="#00f" data-skin="Dog"/><circle r="9" fill="#f00" data-skin="Cat"/></g>
        <g id="Hat" data-slot="" data-page="hat"><g id="Cap"><rect width="30" height="10" fill="#ff0"/></g></g>)svg",
         "data-skins='Cat Dog' data-page-per-skin='true'");
    std::vector<std::string> parts;
    parts.reserve(art.pages.size());
    for (const baked::Page& page : art.pages) parts.push_back(page.part);
    // The pages of the skins come first, in the order of data-skins, and the named part follows.
    EXPECT_EQ(fmt::format("{}", fmt::join(parts, " ")), "Cat Dog hat");

    // Goes from bone and skin to the picture, and from there to the part its page belongs to,
    // followed by the colour at the pivot.
    const auto shown = [&](const std::string& bone, int skin) {
        const baked::Picture& picture = art.pictures.at(Node(bone).bone->pictureBySkin.at(skin));
        return art.pages.at(picture.page).part + " " + ColourAt(picture, 0, 0);
    };
    EXPECT_EQ(shown("Body", 0), "Cat 00ff00ff") << "what all skins share is on each skin's page";
    EXPECT_EQ(shown("Body", 1), "Dog 00ff00ff");
    EXPECT_EQ(shown("Head", 0), "Cat ff0000ff");
    EXPECT_EQ(shown("Head", 1), "Dog 0000ffff");
    EXPECT_EQ(Node("Hat/Cap").bone->pictureBySkin.at(0), Node("Hat/Cap").bone->pictureBySkin.at(1)) << "one for all";
    EXPECT_EQ(art.pages.at(Picture("Hat/Cap").page).part, "hat");
    EXPECT_EQ(ColourAt(Picture("Hat/Cap"), 10, 5), "ffff00ff");
    EXPECT_EQ(Node("Head").picture, Node("Head").bone->pictureBySkin.at(0)) << "the default skin's";

    // Each page is only as large as its own pictures.
    EXPECT_LT(art.pages.at(0).width * art.pages.at(0).height, 2 * (40 + 10) * (40 + 10));
}

// The place and turn of a node are not part of its picture, so A and B share one. C is the same
// drawing off its centre, so it needs bounds of its own, yet the page stays narrower than two
// circles side by side.
TEST_F(BakedPictures, EqualDrawingsAreStoredOnceWhereverTheyStand) {
    Bake("scenes/a", R"svg(
        <g id="A" transform="translate(10.3 7) rotate(20)"><circle r="30"/></g>
        <g id="B"><circle r="30"/></g>
        <g id="C"><circle cx="100" r="30"/></g>)svg");
    EXPECT_EQ(Node("A").picture, Node("B").picture);
    EXPECT_NE(Picture("C").bounds, Picture("B").bounds);
    EXPECT_LT(art.pages.at(0).width, 2 * 60);
}

TEST_F(BakedPictures, AUseBringsWhatItNeedsFromOtherFilesWithoutMixingUpIds) {
    // This gradient has the same id as the one in the scene below. Green for the duck and red for
    // the scene's own circle show that an id is looked up in the file that uses it.
    bakery.WriteSvg("parts/paint.svg", "<linearGradient id='paint'><stop stop-color='#0f0'/></linearGradient>");
    // paint.svg is named relative to this file and not to the scene. The hit circle must not be
    // drawn when the duck is used.
    bakery.WriteSvg("parts/toys.svg", R"svg(
        <g id="duck"><circle r="10" fill="url(paint.svg#paint)"/><circle class="hit" r="90"/></g>)svg");
    bakery.WriteSvg("rigs/pet/rig.svg", R"svg(
        <g id="Head" data-slot="b">
          <g id="b"><circle r="9" fill="#00f" data-skin="Dog"/><circle r="9" data-skin="Cat"/></g>
          <g id="a"><circle r="9"/></g>
        </g>)svg",
                    "data-skins='Cat Dog'");
    Bake("scenes/a", R"svg(
        <defs><linearGradient id="paint"><stop stop-color="#f00"/></linearGradient></defs>
        <g id="Shelf">
          <circle r="10" fill="url(#paint)"/>
          <use href="../parts/toys.svg#duck" x="50"/>
          <use href="../rigs/pet/rig.svg#Head" data-skin="Dog" x="100"/>
        </g>)svg");
    EXPECT_EQ(ColourAt(Picture("Shelf"), 0, 0), "ff0000ff");
    EXPECT_EQ(ColourAt(Picture("Shelf"), 50, 0), "00ff00ff");
    // The slot shows its default b in the skin Dog. Had a or Cat's circle been drawn as well, it
    // would cover the blue with black, as both come later in the file.
    EXPECT_EQ(ColourAt(Picture("Shelf"), 100, 0), "0000ffff");

    const auto depfile = bakery.Source().parent_path() / "a.d";
    ASSERT_EQ(bakery.Run("one scenes/a " + depfile.string() + " a.art"), "");
    // The scene reaches paint.svg only through toys.svg. It has to be listed all the same, or a
    // change to it would not bake the scene again.
    EXPECT_NE(baked::ReadPlainFile(depfile).find("source/parts/paint.svg"), std::string::npos);
}

// The clip ends at 100 pixels in Window, just where the centre of Sun stands, so Sun keeps its
// left half and loses its right. The clip has to be carried over into the child's own picture.
TEST_F(BakedPictures, AParentsClipStaysInPlaceAndABlurIsNotCutOff) {
    Bake("scenes/a", R"svg(
        <clipPath id="pane"><rect width="100" height="100"/></clipPath>
        <filter id="blur" x="-9" y="-9" width="19" height="19"><feGaussianBlur stdDeviation="25"/></filter>
        <g id="Window" transform="translate(500 0)" clip-path="url(#pane)">
          <g id="Sun" transform="translate(100 50)"><circle r="40" fill="#ff0"/></g>
        </g>
        <g id="Glow"><circle cx="-400" r="40" filter="url(#blur)"/></g>)svg");
    EXPECT_EQ(ColourAt(Picture("Window/Sun"), -20, 0), "ffff00ff");
    EXPECT_EQ(ColourAt(Picture("Window/Sun"), 20, 0), "00000000");
    // The circle ends at -440 and -360, so both samples lie 40 pixels outside it, where there is
    // nothing but blur. The bounds have to follow the filter and not the shape.
    EXPECT_NE(ColourAt(Picture("Glow"), -480, 0), "00000000");
    EXPECT_NE(ColourAt(Picture("Glow"), -320, 0), "00000000");
}

}  // namespace
}  // namespace nursery
