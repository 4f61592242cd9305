#pragma once

#include "engine/render/text/font.h"
#include "engine/ui/lettering/rich_text.h"
#include "engine/ui/text_style.h"

namespace nursery {

/// A text broken into lines and fitted to a room.
class TextLayout {
public:
    /// Does no work when nothing differs from the last time.
    void Update(std::string_view text, const TextStyle& style, Vec2 room);

    float FontSize() const { return _fontSize; }
    Vec2 Size() const { return _size; }

    /// Draws it aligned in `rect`. With `outline` above 0 it draws only the outline, in `color` whatever the tags say.
    void Draw(Painter& painter, const Rect& rect, const Affine& pose, Color color, float outline = 0) const;

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
    };

    Font& FontOf(const StyledLetter& letter) const;
    float Kerning(std::size_t index, std::size_t lineBegin) const;
    float Advance(std::size_t index) const;
    float LinePitch() const;

    void Fit();
    /// Answers whether it fits the room with no word broken.
    bool BreakLines(float fontSize);
    /// Adds the line that starts there and answers where the next one does.
    std::size_t AddLine(std::size_t begin);

    std::string _text;
    TextStyle _style;
    Vec2 _room{-1};

    std::vector<StyledLetter> _letters;
    std::vector<Line> _lines;
    float _fontSize = 0;
    Vec2 _size{0};
    bool _hasBrokenWord = false;
};

}  // namespace nursery
