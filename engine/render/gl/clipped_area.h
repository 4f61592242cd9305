#pragma once

#include <array>
#include <span>

#include "engine/core/math.h"
#include "engine/render/gl/waiting_runs.h"

namespace nursery::gl {

/// The area of the part of a triangle inside an upright box.
double ClippedArea(const std::array<Vec2, 3>& triangle, const Rect& box);
/// The same of shapes made of triangles, three vertices each.
double ClippedArea(std::span<const GpuVertex> triangles, const Rect& box);

}  // namespace nursery::gl
