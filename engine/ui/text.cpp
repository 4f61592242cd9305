/*
 * Measures and draws text through one layout object, which is updated from the current text, style
 * and rectangle size before each use, so the public fields may change at any time without notice.
 */
#include "engine/ui/text.h"

#include "engine/ui/lettering/text_layout.h"

namespace nursery {

Text::Text(std::string shown) : text(std::move(shown)), _layout(std::make_unique<TextLayout>()) {
    raycastTarget = false;
}

// Defined where `TextLayout` is complete, since the `unique_ptr` has to delete it.
Text::~Text() = default;

std::string Text::PlainText() const {
    return style.richText ? WithoutTags(text) : text;
}

Vec2 Text::PreferredSize() const {
    return Layout().Size();
}

float Text::FittedFontSize() const {
    return Layout().FontSize();
}

const TextLayout& Text::Layout() const {
    _layout->Update(text, style, rect().Size());
    return *_layout;
}

void Text::Draw(Painter& painter, const Affine& pose, Color tint) const {
    const Color ink = color * tint;
    if (ink.a <= 0) return;
    const TextLayout& layout = Layout();
    if (outlineWidth > 0) {
        const Color edge = outlineColor * tint.WithAlpha(ink.a);
        // The width is meant for `fontSize` and shrinks with best fit: 4 at size 40 becomes 2 when
        // the letters are fitted to 20.
        layout.Draw(painter, rect().LocalRect(), pose, edge, outlineWidth * layout.FontSize() / style.fontSize);
    }
    layout.Draw(painter, rect().LocalRect(), pose, ink);
}

}  // namespace nursery
