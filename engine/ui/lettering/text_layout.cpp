/*
 * `Update` parses the text into letters and `Fit` picks a font size by breaking lines at trial
 * sizes until one suits the room. The lines, the size of the block and the font size always come
 * from the latest `BreakLines`, and `Draw` depends on all three together. Letters are measured by
 * the same kerning and advance in breaking as in drawing, so that the two agree.
 */
#include "engine/ui/lettering/text_layout.h"

namespace nursery {
namespace {

/// A text fits a room that was sized to it, despite rounding.
constexpr float kSlack = 0.01f;
constexpr float kFitPrecision = 0.5f;

}  // namespace

void TextLayout::Update(std::string_view text, const TextStyle& style, Vec2 room) {
    // The room starts at -1, so a first update with a real room is not skipped even for an empty
    // text.
    if (text == _text && style == _style && room == _room) return;
    _text = text;
    _style = style;
    _room = room;
    ParseRichText(text, style.richText, _letters);
    Fit();
}

void TextLayout::Fit() {
    if (BreakLines(_style.fontSize) || !_style.bestFit) return;
    float fits = std::min(_style.minFontSize, _style.fontSize);
    float tooLarge = _style.fontSize;
    // Halves the gap between a size taken to fit and one known not to. From 10 and 16 it takes
    // four trials to get within the precision.
    while (tooLarge - fits > kFitPrecision) {
        const float middle = (fits + tooLarge) / 2;
        (BreakLines(middle) ? fits : tooLarge) = middle;
    }
    // The last trial may have been too large, so the lines are broken once more. If even the
    // smallest size does not fit, the text overflows at that size.
    BreakLines(fits);
}

bool TextLayout::BreakLines(float fontSize) {
    _fontSize = fontSize;
    _hasBrokenWord = false;
    _lines.clear();
    _size = Vec2(0);
    for (std::size_t begin = 0; begin < _letters.size();) begin = AddLine(begin);
    // An empty text fits anywhere, and the count below must not go under zero.
    if (_lines.empty()) return true;
    for (const Line& line : _lines) _size.x = std::max(_size.x, line.width);
    _size.y = Font::Get().LineHeight(fontSize) + LinePitch() * static_cast<float>(_lines.size() - 1);
    return !_hasBrokenWord && _size.x <= _room.x + kSlack && _size.y <= _room.y + kSlack;
}

// With room for seven equal letters, `one two three` reaches the second t, falls back to `one two`
// and answers the index of that t. Spaces at the end of a line do not count towards its width.
std::size_t TextLayout::AddLine(std::size_t begin) {
    Line line{begin, begin, 0};  // Up to the last letter that is no space.
    Line wholeWords = line;
    std::size_t wordBegin = begin;
    float width = 0;
    std::size_t next = begin;
    for (; next < _letters.size() && _letters[next].letter != '\n'; ++next) {
        width += Kerning(next, begin) + Advance(next);
        if (_letters[next].letter == ' ') {
            wholeWords = line;
            wordBegin = next + 1;
        } else if (_style.wraps && width > _room.x + kSlack && line.end > begin) {
            const bool hasWholeWord = wholeWords.end > begin;
            // With no earlier word to fall back to, the word is cut here. This makes the size
            // count as too large in `Fit`.
            _hasBrokenWord |= !hasWholeWord;
            _lines.push_back(hasWholeWord ? wholeWords : line);
            return hasWholeWord ? wordBegin : next;
        } else {
            line = {begin, next + 1, width};
        }
    }
    _lines.push_back(line);
    // Steps over the line break. One at the very end of the text adds no empty line.
    return next + 1;
}

Font& TextLayout::FontOf(const StyledLetter& letter) const {
    return Font::Get(_style.isBold || letter.isBold ? FontWeight::Bold : FontWeight::Regular);
}

float TextLayout::Kerning(std::size_t index, std::size_t lineBegin) const {
    if (index == lineBegin) return 0;
    return FontOf(_letters[index]).Kerning(_letters[index - 1].letter, _letters[index].letter, _fontSize);
}

float TextLayout::Advance(std::size_t index) const {
    return FontOf(_letters[index]).Advance(_letters[index].letter, _fontSize);
}

float TextLayout::LinePitch() const {
    return Font::Get().LineHeight(_fontSize) * _style.lineSpacing;
}

void TextLayout::Draw(Painter& painter, const Rect& rect, const Affine& pose, Color color, float outline) const {
    if (_lines.empty()) return;
    const Vec2 before = SpareRoomBefore(_style.alignment);
    Vec2 pen(0, rect.max.y - (rect.Size().y - _size.y) * before.y - Font::Get().Ascent(_fontSize));
    for (const Line& line : _lines) {
        pen.x = rect.min.x + (rect.Size().x - line.width) * before.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const StyledLetter& letter = _letters[i];
            // A tag's colour is multiplied by the alpha of the whole, so that coloured words fade
            // along with the rest.
            const Color ink = letter.color && outline == 0 ? letter.color->WithAlpha(letter.color->a * color.a) : color;
            pen.x += Kerning(i, line.begin);
            FontOf(letter).DrawGlyph(painter, letter.letter, pen, {_fontSize, ink, pose, outline});
            pen.x += Advance(i);
        }
        pen.y -= LinePitch();
    }
}

}  // namespace nursery
