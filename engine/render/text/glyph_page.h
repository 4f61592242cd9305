#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/texture.h"

namespace nursery {

/// A page of the glyph atlas. A glyph needs only its coverage, so the page is white with that as its alpha, two
/// bytes a texel on the GPU, and keeps no copy in memory: each glyph is sent once, as it is first drawn. Main thread.
class GlyphPage final : public Texture {
public:
    explicit GlyphPage(int side);

    /// The alpha of `glyph`, with its top row at `corner`, counted from the top left of the page.
    void Put(IVec2 corner, const Pixels& glyph);

    void Bind(bool isShrunk) override;

private:
    struct Glyph {
        IVec2 corner;
        IVec2 size;
        std::vector<std::uint8_t> coverage;
    };

    std::vector<Glyph> _unsent;
};

}  // namespace nursery
