#pragma once

#include <array>

#include "engine/core/math.h"

namespace nursery::gl {

/// The area of the part of a triangle inside an upright box.
double ClippedArea(const std::array<Vec2, 3>& triangle, const Rect& box);

}  // namespace nursery::gl
