/*
 * Turns letters into measures in ems and into coverage images, using SDL_ttf. Measures are taken
 * at one large size and divided by it, while rasterising needs the real pixel size; both share one
 * font handle, so `Advance`, `Kerning` and `Rasterize` call `SetSize` before using it. The pointer
 * letter bypasses the font, and an outlined glyph is a plain one passed through `Grown`.
 */
#include "engine/render/text/typeface.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/surface.h"

namespace nursery {
namespace {

/// The library rounds measures to whole pixels, so they are taken at a size where that does not show.
constexpr int kMeasuringSize = 1000;

constexpr char32_t kPointer = U'►';
constexpr float kPointerAdvance = 0.8f;
constexpr float kPointerSide = 0.62f;
constexpr float kPointerInset = 0.08f;

std::uint8_t ToAlpha(float coverage) {
    return static_cast<std::uint8_t>(std::clamp(coverage, 0.0f, 1.0f) * 255);
}

GlyphImage DrawPointer(int size) {
    const int side = static_cast<int>(std::ceil(kPointerSide * size));
    const int inset = static_cast<int>(kPointerInset * size);
    GlyphImage image{Pixels(side, side), inset, inset + side};
    for (int y = 0; y < side; ++y) {
        // For a side of 6 the rows reach 1, 3, 5, 5, 3 and 1 pixels, a triangle pointing right.
        // Halving `reach - x` below softens the slanted edges.
        const float reach = side - 2 * std::abs(y + 0.5f - side / 2.0f);
        for (int x = 0; x < side; ++x) image.pixels.At(x, y).a = ToAlpha((reach - x) / 2);
    }
    return image;
}

/// Stamps a soft-edged disc on every covered pixel. Unlike a stroked contour, this leaves no hollow in thick letters.
GlyphImage Grown(const GlyphImage& glyph, int radius) {
    const int span = 2 * radius + 1;
    std::vector<int> disc;
    disc.reserve(static_cast<std::size_t>(span) * span);
    for (int row = -radius; row <= radius; ++row) {
        for (int column = -radius; column <= radius; ++column) {
            // Full up to `radius` from the centre, then fading out over one more pixel: at radius
            // 1 a diagonal neighbour, 1.41 away, gets 149.
            disc.push_back(ToAlpha(radius + 1 - std::hypot(float(column), float(row))));
        }
    }
    const Pixels& source = glyph.pixels;
    GlyphImage grown{Pixels(source.width + 2 * radius, source.height + 2 * radius), glyph.left - radius,
                     glyph.top + radius};
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            const int alpha = source.At(x, y).a;
            for (int i = 0; alpha > 0 && i < span * span; ++i) {
                std::uint8_t& target = grown.pixels.At(x + i % span, y + i / span).a;
                // A faint source pixel lowers the whole stamp by what it lacks: 149 under an alpha
                // of 200 gives 94. The sum may be negative, hence the comparison as `int`. Taking
                // the maximum keeps overlapping stamps from adding up.
                target = std::max<int>(target, disc[i] + alpha - 255);
            }
        }
    }
    return grown;
}

}  // namespace

Typeface::Typeface(const std::filesystem::path& file) : _size(kMeasuringSize) {
    // If the library cannot start, `_font` stays null and the check below throws.
    if (TTF_WasInit() != 0 || TTF_Init() == 0) _font = TTF_OpenFont(file.c_str(), kMeasuringSize);
    if (!_font) throw std::runtime_error(fmt::format("Cannot read the font {}: {}", file.string(), TTF_GetError()));
    TTF_SetFontHinting(_font, TTF_HINTING_NONE);
    _ascent = float(TTF_FontAscent(_font)) / kMeasuringSize;
    // SDL_ttf gives the descent as a negative number, while `Descent` is positive.
    _descent = float(-TTF_FontDescent(_font)) / kMeasuringSize;
}

Typeface::~Typeface() {
    TTF_CloseFont(_font);
}

float Typeface::Advance(char32_t letter) {
    if (letter == kPointer) return kPointerAdvance;
    if (letter < U' ') return 0;
    SetSize(kMeasuringSize);
    int advance = 0;
    TTF_GlyphMetrics32(_font, Provided(letter), nullptr, nullptr, nullptr, nullptr, &advance);
    return float(advance) / kMeasuringSize;
}

float Typeface::Kerning(char32_t left, char32_t right) {
    SetSize(kMeasuringSize);
    return float(TTF_GetFontKerningSizeGlyphs32(_font, left, right)) / kMeasuringSize;
}

GlyphImage Typeface::Rasterize(char32_t letter, int size, int outline) {
    if (outline > 0) return Grown(Rasterize(letter, size, 0), outline);
    if (letter == kPointer) return DrawPointer(size);
    // Unlike in `Advance`, the space is included: it moves the pen but has nothing to draw.
    if (letter <= U' ') return {};
    SetSize(size);
    letter = Provided(letter);
    const Surface surface(TTF_RenderGlyph32_Blended(_font, letter, {255, 255, 255, 255}));
    if (!surface) return {};
    // The surface starts at the pen and the top of the line, unless the glyph reaches beyond them.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(_font, letter, &left, nullptr, nullptr, &top, nullptr);
    // A glyph that starts 3 pixels left of the pen gives -3; one that starts 2 to the right gives
    // 0, as the surface already contains that gap.
    return {ToPixels(*surface), std::min(left, 0), std::max(top, TTF_FontAscent(_font))};
}

void Typeface::SetSize(int size) {
    // Changing the size discards the library's cached glyphs, so repeated calls at one size skip
    // it.
    if (size != _size) TTF_SetFontSize(_font, size);
    _size = size;
}

char32_t Typeface::Provided(char32_t letter) const {
    return TTF_GlyphIsProvided32(_font, letter) != 0 ? letter : U'?';
}

}  // namespace nursery
