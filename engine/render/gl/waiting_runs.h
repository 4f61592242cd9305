#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/pixels.h"

namespace nursery {
class Texture;
}

namespace nursery::gl {

struct GpuVertex {
    Vec2 position;  ///< In clip space.
    Vec2 uv;
    Color32 color;
};

/// The box of their positions, in clip space. There must be at least one. Inline, as the painter takes it of every
/// shape.
inline Rect BoxOf(std::span<const GpuVertex> vertices) {
    Rect box{vertices.front().position, vertices.front().position};
    for (const GpuVertex& vertex : vertices) box = box.Union({vertex.position, vertex.position});
    return box;
}

/// Whether four corners, in turn, go round an upright box, one on each of its corners: the triangles 0 1 2 and 0 2 3
/// of such a quad cover all of the box and nothing else.
bool GoesRound(const std::array<GpuVertex, 4>& corners, const Rect& box);

/// Shapes on their way to the GPU, in runs of one texture, each run one draw call.
///
/// A shape that follows one of its texture joins its run. Another goes back to the last run of its texture whose
/// shapes are drawn at the same side of half their size as it is, when nothing that waits after that run overlaps it:
/// it is then drawn before shapes that were asked for before it, but none of those touches it, so every pixel is
/// covered by the same shapes in the same order and the picture is the same. A shelf of buttons whose plates and
/// pictures come from two sheets so takes two calls, not two for each button. Boxes are compared, so a shape counts as
/// covering all of its box, and touching counts as overlapping.
class WaitingRuns {
public:
    struct Run {
        Texture* texture = nullptr;
        /// Some of its shapes are drawn at less than half their size, so all are drawn from halved copies, which
        /// blurs the others a little. Only shapes that follow each other share halvings so, as they always have.
        bool isShrunk = false;
        /// Shapes that did not follow its last one went back to it.
        bool tookShapesBack = false;
        std::vector<GpuVertex> vertices;
        std::vector<Rect> shapes;  ///< The box of each shape, in clip space.
        Rect box;                  ///< Of all of them.
    };

    /// The run that takes a shape from `texture` that covers `box`, which it notes; a new one at the end if no
    /// waiting run may take it.
    Run& Take(Texture* texture, bool isShrunk, const Rect& box);

    /// In the order they must be drawn.
    std::span<Run> Waiting() { return std::span(_runs).first(_count); }
    bool IsEmpty() const { return _count == 0; }
    /// Too many to search through for each shape: time to draw them.
    bool IsFull() const { return _count >= kMostWaiting; }
    /// Forgets them all, keeping their memory for the next.
    void Clear() {
        _count = 0;
        _isPreviousInLast = false;
    }

private:
    static constexpr std::size_t kMostWaiting = 32;

    Run& RunFor(Texture* texture, bool isShrunk, const Rect& box);
    Run& Open(Texture* texture, bool isShrunk);

    std::vector<Run> _runs;  ///< The first `_count` wait; the rest keep their memory.
    std::size_t _count = 0;
    bool _isPreviousInLast = false;  ///< The last shape taken went to the last run.
};

}  // namespace nursery::gl
