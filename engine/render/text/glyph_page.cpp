/*
 * `Put` only queues a glyph's alpha in memory, so glyphs can be added before the GPU texture
 * exists; `Bind` creates the texture if needed, writes what has queued up since the last bind, and
 * drops it.
 */
#include "engine/render/text/glyph_page.h"

#include <algorithm>

namespace nursery {

GlyphPage::GlyphPage(int side) : Texture(side, side, [side] { return Pixels(side, side); }) {}

void GlyphPage::Put(IVec2 corner, const Pixels& glyph) {
    Glyph& unsent = _unsent.emplace_back(Glyph{.corner = corner, .size = {glyph.width, glyph.height}});
    unsent.coverage.reserve(glyph.data.size());
    std::ranges::transform(glyph.data, std::back_inserter(unsent.coverage), [](Color32 texel) { return texel.a; });
}

void GlyphPage::Bind(bool /*isShrunk*/) {
    if (!_name.Exists()) _name.CreateCoverage(Width(), Height());
    _name.Bind(false);
    for (const Glyph& glyph : _unsent) _name.WriteCoverage(glyph.corner, glyph.size, glyph.coverage);
    _unsent.clear();
}

}  // namespace nursery
