#pragma once

#include <memory>
#include <string_view>

#include "engine/render/painter.h"

namespace nursery {

enum class FontWeight { Regular, Bold };

/// How glyphs are drawn. Lengths are in the units that `pose` moves into the painter's view, y up.
struct GlyphStyle {
    float size = 32;
    Color color;
    Affine pose;
    /// Above 0, the glyph is drawn grown by this much all round. Draw a text so first, then plainly on top.
    float outline = 0;
};

/// The game's typeface in one weight. `size` is the height of the em, as in SVG, and every measure scales with it.
/// Measuring needs no GL. Glyphs are drawn as sharp as they appear on the screen. Main thread only.
class Font {
public:
    /// Throws std::runtime_error, naming the file, when the font is missing or damaged.
    static Font& Get(FontWeight weight = FontWeight::Regular);

    ~Font();

    /// From the baseline up to the top of a line, and down to its bottom; both are positive.
    float Ascent(float size) const;
    float Descent(float size) const;
    float LineHeight(float size) const { return Ascent(size) + Descent(size); }

    /// How far the pen moves over a glyph, and the correction to that between two neighbours.
    float Advance(char32_t letter, float size);
    float Kerning(char32_t left, char32_t right, float size);

    /// Of one line of UTF-8.
    float Width(std::string_view line, float size);

    /// `pen` is on the baseline, at the left.
    void DrawGlyph(Painter& painter, char32_t letter, Vec2 pen, const GlyphStyle& style);
    void DrawLine(Painter& painter, std::string_view line, Vec2 pen, const GlyphStyle& style);

private:
    struct State;

    explicit Font(std::string_view resource);

    std::unique_ptr<State> _state;
};

/// Takes the first letter off non-empty UTF-8 text. A damaged sequence gives U+FFFD.
char32_t TakeLetter(std::string_view& text);

}  // namespace nursery
