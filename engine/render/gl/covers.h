#pragma once

#include <array>
#include <vector>

#include "engine/render/gl/waiting_runs.h"

namespace nursery::gl {

/// Boxes, in clip space, that an opaque picture will paint over later in the frame: what is drawn before it there
/// cannot show, and software GL fills every pixel that it is given, so it is left out. A wardrobe's panels so spare
/// the room and its shade behind them. A box must lie inside what its picture paints fully opaque, or what peeps out
/// round it would be lost.
class Covers {
public:
    /// `who` paints it; `holder` is the renderer that draws `who`, and passes all its covers once it is drawn.
    void Add(const Rect& box, const void* who, const void* holder);
    /// What is drawn from now on is drawn over the covers that `who` paints, or that its renderer holds.
    void Pass(const void* who);
    void Clear() { _covers.clear(); }
    bool IsEmpty() const { return _covers.empty(); }

    /// Whether one cover hides all of that box.
    bool Hide(const Rect& box) const;

    /// Appends the triangles of what no cover hides of an upright quad, of one colour, whose corners go round its
    /// edge. False, appending nothing, for any other quad, which must then be drawn whole. The pieces' texture
    /// coordinates follow the quad's, so they show what it would have shown there.
    bool AppendUncovered(const std::array<GpuVertex, 4>& corners, std::vector<GpuVertex>& triangles) const;

private:
    struct Cover {
        Rect box;
        const void* who;
        const void* holder;
    };

    /// Beyond these a frame's further covers are ignored: each can cut a piece into four.
    static constexpr std::size_t kMostCovers = 4;

    std::vector<Cover> _covers;
    mutable std::vector<Rect> _pieces;  ///< Kept to spare each quad the memory.
    mutable std::vector<Rect> _cut;
};

}  // namespace nursery::gl
