/*
 * Checks line breaking, best fit, tag removal and the listing of visible texts, by measuring
 * labels instead of drawing them. LinesOf divides the preferred height by the line height at the
 * fitted font size, so it also holds for shrunken text.
 */
#include "engine/ui/text.h"

#include "engine/render/text/font.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui.h"
#include "tests/support/ui_stage.h"

namespace nursery {
namespace {

class Texts : public UiStage {
protected:
    static Text& Label(SceneObject& parent, std::string text, Vec2 size = {300, 100}) {
        return AddRect(parent, "Label", size).object().Add<Text>(std::move(text));
    }

    static long LinesOf(const Text& text) {
        return std::lround(text.PreferredSize().y / Font::Get().LineHeight(text.FittedFontSize()));
    }
};

TEST_F(Texts, LinesBreakBetweenWordsAndOnlyThenWithinThem) {
    // Just wide enough for two words at size 40. Spaces at the end and tags take no width, while
    // an empty line between two breaks counts as a line.
    const float width = Font::Get().Width("мама мама", 40) + 1;
    const std::pair<std::string, int> cases[] = {
        {"", 0},
        {"мама мама", 1},
        {"мама мама   ", 1},
        {"мама мама мама", 2},
        {"мамамамамамама", 2},
        {"a\n\nb", 3},
        {"<color=#ff0000>мама</color> мама", 1},
    };
    for (const auto& [text, lines] : cases) {
        const Text& label = Label(hud, text, {width, 100});
        EXPECT_EQ(LinesOf(label), lines) << text;
        EXPECT_LE(label.PreferredSize().x, width) << text;
    }
    // Even with no width a line takes one character, so breaking always ends.
    EXPECT_EQ(LinesOf(Label(hud, "abc", {0, 0})), 3);
}

TEST_F(Texts, BestFitShrinksRatherThanBreakAWordAndFollowsItsRectangle) {
    Text& label = Label(hud, "Продолжить", {150, 200});
    label.style.bestFit = true;
    EXPECT_EQ(LinesOf(label), 1);
    EXPECT_NEAR(label.PreferredSize().x, 147, 3);
    label.rect().SetSize({900, 200});
    // Given room, the text returns to the style's size and does not grow past it.
    EXPECT_EQ(label.FittedFontSize(), label.style.fontSize);
}

TEST_F(Texts, OnlyRealTagsAreTakenOut) {
    // The <i> is never closed, the second </b> has nothing left to close and the last colour is
    // not valid hex, so these stay as text.
    Text& label = Label(hud, "<b>a<color=red>b</color></b> 1 < 2 <i> </b><color=#zzzzzz>");
    EXPECT_EQ(label.PlainText(), "ab 1 < 2 <i> </b><color=#zzzzzz>");
    label.style.richText = false;
    EXPECT_EQ(label.PlainText(), label.text);
}

TEST_F(Texts, OnlyThoseThatCanBeSeenAreListed) {
    Label(hud, "<b>Play</b>");
    Label(hud, "");
    Label(hud, "off").SetEnabled(false);
    // Besides the empty and disabled labels, this one lies off the screen, the next is fully faded
    // and the last is cut away by its window's mask.
    Label(hud, "away").rect().SetAnchoredPosition({2000, 0});
    Label(hud, "faded").object().Add<CanvasGroup>().alpha = 0;
    Label(AddRect(hud, "Window").object().Add<Mask>().object(), "masked").rect().SetAnchoredPosition({0, 300});
    EXPECT_EQ(Ui::VisibleTexts(), std::vector<std::string>{"Play"});
}

}  // namespace
}  // namespace nursery
