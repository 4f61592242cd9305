#pragma once

#include <optional>

#include "engine/core/math.h"

namespace nursery::gl {

/// A rectangle of whole pixels of the window, from its bottom left, as GL's scissor takes it.
struct ScissorBox {
    IVec2 corner;
    IVec2 size;
};

/// The pixels whose centres lie inside an upright box, given in clip space, of a viewport whose corner and size are
/// in whole pixels: those that a shape of that box covers. Nothing when an edge lies so near a row or column of
/// centres that rounding would decide.
std::optional<ScissorBox> PixelsInside(const Rect& clipBox, IVec2 viewportCorner, IVec2 viewportSize);

}  // namespace nursery::gl
