#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_anchor.h"

namespace nursery {

class TextLayout;

/// Everything that decides where a text's letters go.
struct TextStyle {
    float fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool isBold = false;
    /// Break lines between words to keep within the rectangle's width.
    bool wraps = true;
    /// Shrink from `fontSize`, as far as `minFontSize`, until the text fits its rectangle with no word broken.
    bool bestFit = false;
    float minFontSize = 8;
    /// Obey `<b>` and `<color=#rrggbb>` (or `=red`) tags.
    bool richText = true;
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

/// UTF-8 text in a rectangle. What does not fit overflows; it is never cut.
class Text : public Graphic {
public:
    explicit Text(std::string shown = {});
    ~Text() override;

    std::string text;
    TextStyle style;
    /// How far an outline reaches beyond the letters; 0 for none.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};

    /// The text without its tags.
    std::string PlainText() const;
    /// The room that the letters take now, and their size after best fit.
    Vec2 PreferredSize() const;
    float FittedFontSize() const;

    void Draw(Painter& painter, const Affine& pose, Color tint) const override;

private:
    const TextLayout& Layout() const;

    std::unique_ptr<TextLayout> _layout;
};

}  // namespace nursery
