/*
 * Packs glyphs left to right in rows on square pages. `MakeRoom` moves the cursor to a new row or
 * page first, so `Add` can place the glyph at the cursor on the last page.
 */
#include "engine/render/text/glyph_atlas.h"

#include <algorithm>

namespace nursery {
namespace {

constexpr int kPageSize = 1024;

/// A clear rim round each glyph, so that its edge fades out and takes nothing from a neighbour.
constexpr int kRim = 1;

}  // namespace

PlacedGlyph GlyphAtlas::Add(const GlyphImage& image) {
    const Pixels& pixels = image.pixels;
    if (pixels.data.empty()) return {};
    const int width = pixels.width + 2 * kRim;
    const int height = pixels.height + 2 * kRim;
    MakeRoom(width, height);

    GlyphPage& page = *_pages.back();
    page.Put({_x + kRim, _y + kRim}, pixels);
    const Vec2 corner(_x, _y);
    const Vec2 size(width, height);
    // With y up, an image 8 high with its top at 10 ends at 2; the rim makes it 10 high and puts
    // the bottom at 10 + 1 - 10 = 1.
    const Vec2 bottomLeft(image.left - kRim, image.top + kRim - height);
    _x += width;
    _rowHeight = std::max(_rowHeight, height);
    return {&page, {corner / float(kPageSize), (corner + size) / float(kPageSize)}, {bottomLeft, bottomLeft + size}};
}

void GlyphAtlas::MakeRoom(int width, int height) {
    if (_x + width > kPageSize) {
        _y += _rowHeight;
        _x = _rowHeight = 0;
    }
    if (_pages.empty() || _y + height > kPageSize) {
        _pages.push_back(std::make_unique<GlyphPage>(kPageSize));
        _x = _y = _rowHeight = 0;
    }
}

}  // namespace nursery
