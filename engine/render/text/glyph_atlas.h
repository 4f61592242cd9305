#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/text/glyph_page.h"
#include "engine/render/text/typeface.h"

namespace nursery {

/// A glyph on a page of the atlas. A blank one has no page.
struct PlacedGlyph {
    Texture* page = nullptr;
    Rect uv;
    Rect box;  ///< About the pen, in the glyph's own pixels.
};

/// Keeps glyphs in rows on shared textures, and starts a new page when one is full.
class GlyphAtlas {
public:
    PlacedGlyph Add(const GlyphImage& image);

private:
    void MakeRoom(int width, int height);

    std::vector<std::unique_ptr<GlyphPage>> _pages;
    int _x = 0;
    int _y = 0;
    int _rowHeight = 0;
};

}  // namespace nursery
