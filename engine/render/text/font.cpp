/*
 * Measures and draws lines of UTF-8 with one typeface per weight. `WalkLine` decodes the letters
 * and moves the pen for both `Width` and `DrawLine`, so what is measured matches what is drawn.
 * Advances and kernings are cached in ems and multiplied by the size asked for. `DrawGlyph`
 * instead picks a raster size from the size on the screen, fetches or makes the glyph for it on
 * the shared atlas, and scales its box back to the wanted size.
 */
#include "engine/render/text/font.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

#include "engine/content/resources.h"
#include "engine/core/immortal.h"
#include "engine/render/text/glyph_atlas.h"

namespace nursery {
namespace {

/// A text that grows or shrinks passes through only these sizes, each drawn a little smaller than it was made.
constexpr std::array kRasterSizes{10, 12, 14, 17, 20, 24, 29, 35, 42, 52, 64, 80, 104, 136, 176, 224};
constexpr float kWidestOutline = 0.25f;  // Of an em.

int RasterSize(float pixelsOnScreen) {
    // The first size not below the one asked for: 30 pixels takes 35, drawn at about 86%. Beyond
    // 224 the largest is magnified.
    const auto found = std::ranges::lower_bound(kRasterSizes, pixelsOnScreen);
    return found == kRasterSizes.end() ? kRasterSizes.back() : *found;
}

template <typename Key, typename Value, typename Make>
const Value& Cached(std::map<Key, Value>& cache, const Key& key, Make make) {
    const auto found = cache.find(key);
    // `make` runs only on a miss, and nothing is stored if it throws. Map nodes stay put, so the
    // reference survives later insertions.
    return found != cache.end() ? found->second : cache.emplace(key, make()).first->second;
}

/// Both weights share pages, so that a text that mixes them is still one draw.
GlyphAtlas& Atlas() {
    return Immortal<GlyphAtlas>();
}

/// Calls `visit` with each letter and its distance from the start; gives the whole width.
template <typename Visit>
float WalkLine(Font& font, std::string_view line, float size, Visit visit) {
    float x = 0;
    for (char32_t previous = 0; !line.empty();) {
        const char32_t letter = TakeLetter(line);
        x += font.Kerning(previous, letter, size);
        visit(letter, x);
        x += font.Advance(letter, size);
        previous = letter;
    }
    return x;
}

}  // namespace

struct Font::State {
    explicit State(const std::filesystem::path& file) : face(file) {}

    Typeface face;
    std::map<char32_t, float> advances;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
    std::map<std::tuple<char32_t, int, int>, PlacedGlyph> glyphs;
};

Font& Font::Get(FontWeight weight) {
    if (weight == FontWeight::Bold) {
        static Font bold("fonts/Comfortaa-Bold");
        return bold;
    }
    static Font regular("fonts/Comfortaa-Regular");
    return regular;
}

Font::Font(std::string_view resource) {
    const auto file = Resources::Locate(resource);
    if (!file) throw std::runtime_error(fmt::format("The font {} is missing", resource));
    _state = std::make_unique<State>(*file);
}

// Defined here because the `unique_ptr` needs `State` complete to destroy it.
Font::~Font() = default;

float Font::Ascent(float size) const {
    return _state->face.Ascent() * size;
}

float Font::Descent(float size) const {
    return _state->face.Descent() * size;
}

float Font::Advance(char32_t letter, float size) {
    return size * Cached(_state->advances, letter, [&] { return _state->face.Advance(letter); });
}

float Font::Kerning(char32_t left, char32_t right, float size) {
    // `WalkLine` passes 0 before the first letter, which has no left neighbour.
    if (left == 0) return 0;
    return size * Cached(_state->kernings, {left, right}, [&] { return _state->face.Kerning(left, right); });
}

float Font::Width(std::string_view line, float size) {
    return WalkLine(*this, line, size, [](char32_t, float) {});
}

void Font::DrawGlyph(Painter& painter, char32_t letter, Vec2 pen, const GlyphStyle& style) {
    const float pixelsOnScreen = style.size * glm::length(style.pose.ApplyToVector({0, 1})) * painter.PixelsPerUnit();
    // Phrased as a negation so that NaN returns here too, not only zero or less.
    if (!(pixelsOnScreen > 0)) return;
    const int size = RasterSize(pixelsOnScreen);
    const float outlineInEms = std::min(style.outline / style.size, kWidestOutline);
    // An outline of 2 at size 40 is 0.05 em, so at raster size 52 it is 2.6, rounded to 3 pixels.
    // At least one pixel is kept, or a thin outline would vanish at small sizes.
    const int outline = style.outline > 0 ? std::max(1, int(std::lround(outlineInEms * size))) : 0;
    const PlacedGlyph& glyph = Cached(_state->glyphs, {letter, size, outline},
                                      [&] { return Atlas().Add(_state->face.Rasterize(letter, size, outline)); });
    if (glyph.page == nullptr) return;
    const float scale = style.size / size;
    const Rect box{pen + glyph.box.min * scale, pen + glyph.box.max * scale};
    painter.DrawQuad(glyph.page, MakeQuad(box, glyph.uv, style.pose, style.color));
}

void Font::DrawLine(Painter& painter, std::string_view line, Vec2 pen, const GlyphStyle& style) {
    WalkLine(*this, line, style.size,
             [&](char32_t letter, float x) { DrawGlyph(painter, letter, pen + Vec2(x, 0), style); });
}

char32_t TakeLetter(std::string_view& text) {
    constexpr char32_t kDamaged = U'\uFFFD';
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits tell the length: none for ASCII, one for a stray continuation byte, two
    // to four for a longer sequence.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kDamaged;
    // Strips the length bits: 0xE2 has length 3 and leaves 2, and the bytes 0x82 and 0xAC then
    // build up 0x20AC.
    char32_t letter = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in `text`, so the next call starts with it and
        // no good letter is swallowed.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kDamaged;
        letter = letter << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return letter;
}

}  // namespace nursery
