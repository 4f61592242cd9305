/*
 * Builds the quads that rectangles and sprites are drawn as.
 */
#include "engine/render/painter.h"

namespace nursery {

void Painter::FillRect(const Rect& rect, Color color) {
    DrawQuad(nullptr, MakeQuad(rect, {}, {}, color));
}

Quad MakeQuad(const Rect& rect, const Rect& uv, const Affine& pose, Color color) {
    // Positions count y upward but texture coordinates count downward, so the two bottom corners
    // take `uv.max.y`.
    return {{{pose.Apply(rect.min), {uv.min.x, uv.max.y}, color},
             {pose.Apply(Vec2(rect.max.x, rect.min.y)), uv.max, color},
             {pose.Apply(rect.max), {uv.max.x, uv.min.y}, color},
             {pose.Apply(Vec2(rect.min.x, rect.max.y)), uv.min, color}}};
}

}  // namespace nursery
