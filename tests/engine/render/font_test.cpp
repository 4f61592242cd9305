/*
 * Tests text by the pixels it inks rather than by the font's own numbers. `Ink` draws a line in a
 * frame of its own and returns the box round its bright pixels, and the tests compare such boxes
 * for baseline, width, outline and reuse of glyphs. The last test feeds broken UTF-8 to the
 * decoder alone.
 */
#include "engine/render/text/font.h"
#include "tests/engine/render/stage.h"

namespace nursery {
namespace {

class Fonts : public Stage {
protected:
    /// The box round what a line inks when drawn from the origin, in pixels.
    Rect Ink(std::string_view line, GlyphStyle style) {
        style.pose.origin = kPen;
        SceneObject& sketch = root.AddChild("Text");
        sketch.Add<Sketch>([=](Painter& painter) { Font::Get().DrawLine(painter, line, {0, 0}, style); });
        const Pixels frame = Shoot();
        // Switched off again, so that the next call's frame does not show this line too.
        sketch.SetActive(false);
        // Starts inside out, so that the first bright pixel sets the box, and a line that inks
        // nothing stays empty.
        Rect ink{Vec2(1000), Vec2(-1000)};
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                // Rows count from the top and text from the bottom, hence the turned y. The result
                // is relative to the pen, so 0 is the baseline.
                const Vec2 corner = Vec2(x, frame.height - 1 - y) - kPen;
                if (frame.At(x, y).r > 127) ink = ink.Union({corner, corner + 1.0f});
            }
        }
        return ink;
    }

    static constexpr Vec2 kPen{30, 60};
};

TEST_F(Fonts, TextStandsOnTheBaselineAndIsAsWideAsMeasured) {
    for (const std::string_view line : {"HELL", "ПИТЕ", "ЙЁН"}) {
        const Rect ink = Ink(line, {.size = 60});
        EXPECT_NEAR(ink.min.y, 0, 1.5f) << line;
        // The ink starts at the left margin and ends one right margin short of the width. Where
        // the two margins are about equal, min + max is the width.
        EXPECT_NEAR(ink.min.x + ink.max.x, Font::Get().Width(line, 60), 6) << line;
        EXPECT_LT(ink.max.y, 1.1f * 60) << line;
    }
    EXPECT_LT(Ink("g", {.size = 60}).min.y, -8);
    EXPECT_FALSE(Ink("►", {.size = 60}).IsEmpty());
    EXPECT_NE(Ink("►", {.size = 60}), Ink("?", {.size = 60}));
}

TEST_F(Fonts, AnOutlineReachesItsWidthBeyondTheLetters) {
    const Rect plain = Ink("Ho", {.size = 60});
    const Rect outlined = Ink("Ho", {.size = 60, .outline = 5});
    EXPECT_LT(glm::distance(outlined.min, plain.min - 5.0f), 1.5f);
    EXPECT_LT(glm::distance(outlined.max, plain.max + 5.0f), 1.5f);
}

TEST_F(Fonts, GlyphsStayRightAfterTheAtlasHasFilledAPage) {
    const Rect before = Ink("A", {.size = 100});
    // Drawn for the glyphs it needs; the box itself is of no use.
    Ink("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", {.size = 220});
    EXPECT_EQ(Ink("A", {.size = 100}), before);
    EXPECT_NEAR(Ink("H", {.size = 50}).Size().y, before.Size().y / 2, 2);
}

TEST(Utf8, DamagedTextLosesOnlyTheDamagedLetters) {
    // In turn: a lead byte followed by a plain z, which must survive, a lone continuation byte,
    // and a three-byte letter cut off after two. Each damage becomes one U+FFFD.
    std::string_view text = "я\xD0z\x80►\xE2\x96";
    std::u32string letters;
    while (!text.empty()) letters += TakeLetter(text);
    EXPECT_EQ(letters, U"я\uFFFDz\uFFFD►\uFFFD");
}

}  // namespace
}  // namespace nursery
