/*
 * Feeds the baker small broken sources and checks that its message names the place and the fault.
 * The first test runs through a table: for every row it writes a few good sources, adds the wrong
 * file, bakes, and searches the output for the expected words. The second bakes a good set,
 * deletes two sources and bakes again, so that leftovers of the first bake cannot stand in for
 * them. Both rely on Bake() returning its messages as text, with an empty string for a bake that
 * went well.
 */
#include "tests/tools/bake/bake_fixture.h"

namespace nursery {
namespace {

struct Case {
    const char* file;
    // For an .svg this is the body handed to WriteSvg, and for other files it is the whole
    // content.
    const char* text;
    // A part of the expected output, not all of it, so a row pins just the words that matter to
    // it.
    const char* complaint;
};

constexpr Case kCases[] = {
    {"scenes/a.svg", "<g id='A'><g id='B' data-sprite='sheets/toys/Cube'/></g>",
     "scenes/a.svg: A/B: sheets/toys has no item \"Cube\""},
    {"scenes/a.svg", "<g id='A' data-sprite='sheets/tyos/Ball'/>", "A: \"sheets/tyos/Ball\" names no sheet"},
    {"scenes/a.svg", "<g id='A' data-sprite='sheets/toys/Empty'/>", "has no picture of its own"},
    {"scenes/a.svg", "<g id='A' data-rig='rigs/cow'/>", "a.svg: A: there is no rig \"rigs/cow\""},
    {"scenes/a.svg", "<g id='A' data-rig='rigs/pet' data-skin='Cow'/>", "no skin \"Cow\", only Cat"},
    {"scenes/a.svg", "<g id='A' data-rig='rigs/pet' data-skin='kitty' data-clip='moo'/>", "no clip \"moo\""},
    {"scenes/a.svg", "<g id='A'>\n<use href='#gone'/></g>", "scenes/a.svg:3: A: \"#gone\": nothing in"},
    {"scenes/a.svg", "<g id='A'><use href='../parts/gone.svg#x'/></g>", "there is no file"},
    {"scenes/a.svg", "<g id='A'><circle r='1' fill='url(#gone)'/></g>", "\"#gone\""},
    {"scenes/a.svg", "<g id='A'><use href='#A'/></g>", "leads back to itself"},
    {"scenes/a.svg", "<g id='A'>\n\n<g></svg>", "scenes/a.svg:4: "},
    {"scenes/a.svg", "<g id='A'/><g><g id='A'/></g>", "the same name"},
    {"scenes/a.svg", "<g id='A' data-ordre='1'/>", "there is no attribute data-ordre"},
    {"scenes/a.svg", "<g id='A'><circle data-order='1'/></g>", "data-order belongs on a <g> with an id"},
    {"scenes/a.svg", "<g id='A' data-order='1.5'/>", "whole number"},
    {"scenes/a.svg", "<g id='A' data-pivot='1'/>", "data-pivot takes 2"},
    {"scenes/a.svg", "<g id='A' transform='translate(1 2'/>", "cannot read transform"},
    {"scenes/a.svg", "<g id='A' transform='skewX(10)'/>", "skewed"},
    {"scenes/a.svg", "<g id='A' transform='scale(0)'/>", "a scale of 0"},
    {"scenes/a.svg", "<circle r='5'/>", "directly in the root"},
    {"scenes/a.svg", "<g id='A' data-sprite=''><circle r='5'/></g>", "directly in a group with data-sprite"},
    {"scenes/a.svg", "<g id='A'><path class='hit' d='M0 0'/></g>", "a collider is a <rect>"},
    {"scenes/a.svg", "<circle class='point'/>", "needs an id"},
    {"scenes/a.svg", "<g id='A' data-canvas='overlay'><g id='B' data-anchor='up'/></g>", "A/B: \"up\" is no anchor"},
    {"scenes/a.svg", "<g id='A'><ellipse rx='2500' ry='9'/></g>", "split it"},
    {"scenes/a.svg", "<g id='A'><circle r='1e6'/></g>", "split it"},
    {"rigs/b/rig.svg", "<g id='A' data-slot='open'><g id='shut'/></g>", "rig.svg:2: A: the slot has no attachment"},
    {"rigs/b/rig.svg", "<g id='A'><circle data-skin='Cow'/></g>", "\"Cow\" is not in the root's data-skins"},
    {"rigs/b/rig.svg", "<g id='A' data-page='default'/>", "A: data-page names a page, and not a skin"},
    {"scenes/a.svg", "<g id='A' data-page='hat'/>", "data-page belongs on a <g> with an id in a rig"},
    {"data/a.yaml", "- {sprite: sheets/toys/Cube}", "data/a.yaml: sheets/toys/Cube: sheets/toys has no item"},
    {"data/a.yaml", "a: 1\na: 2", "data/a.yaml:2: \"a\" is given twice"},
    {"resources/hello.ogg", "", "the same name as"},
};

TEST(BakeMistakes, FailTheBuildAndSayWhereAndWhat) {
    for (const auto& [file, text, complaint] : kCases) {
        const Bakery bakery;
        // Empty is a known item without shapes, so naming it gets past the lookup and fails for
        // want of a picture.
        bakery.WriteSvg("sheets/toys.svg", "<g id='Ball'><circle r='5'/></g><g id='Empty'/>");
        // The alias lets the row with the skin 'kitty' pass the skin check and reach the unknown
        // clip.
        bakery.WriteSvg("rigs/pet/rig.svg", "<g id='Body'/>", "data-skins='Cat' data-skin-aliases='kitty=Cat'");
        // The row for hello.ogg needs this neighbour, from which it differs in the extension
        // alone.
        bakery.Write("resources/hello.txt", "");
        if (std::string_view(file).ends_with(".svg")) {
            bakery.WriteSvg(file, text);
        } else {
            bakery.Write(file, text);
        }
        const std::string said = bakery.Bake();
        // The source text is printed on failure because the rows share file names, which would not
        // tell them apart.
        EXPECT_NE(said.find(complaint), std::string::npos) << text << "\nsaid: " << said;
    }
}

TEST(BakeMistakes, WhatWasBakedFromADeletedSourceDoesNotCoverForIt) {
    const Bakery bakery;
    bakery.WriteSvg("sheets/toys.svg", "<g id='Ball'><circle r='5'/></g>");
    bakery.WriteSvg("scenes/a.svg", "<g id='A' data-sprite='sheets/toys/Ball'/>");
    bakery.Write("resources/hello.txt", "");
    // The first bake must succeed, or the checks below would prove nothing about leftovers.
    ASSERT_EQ(bakery.Bake(), "");
    std::filesystem::remove(bakery.Source() / "sheets/toys.svg");
    std::filesystem::remove(bakery.Source() / "resources/hello.txt");
    // The scene still names sheets/toys/Ball, whose page was baked a moment ago, yet the lookup
    // has to go by the sources.
    EXPECT_NE(bakery.Bake().find("names no sheet"), std::string::npos);
    // The second bake fails because of the scene, and even so the outputs of both deleted sources
    // have to be gone.
    EXPECT_FALSE(std::filesystem::exists(bakery.Baked().PageFile("sheets/toys", 0)));
    EXPECT_FALSE(std::filesystem::exists(bakery.Baked().root / "resources/hello.txt"));
}

}  // namespace
}  // namespace nursery
