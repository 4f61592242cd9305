#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace nursery {

/// The corners of a convex polygon, counter-clockwise.
using ConvexPiece = std::vector<Vec2>;

/// Cuts a polygon of either winding into convex pieces of at most `maxCorners` that cover it exactly. An outline that
/// crosses itself is covered only roughly, and one without area gives no pieces.
std::vector<ConvexPiece> CutIntoConvexPieces(std::span<const Vec2> outline, size_t maxCorners);

/// Positive when the corners run counter-clockwise.
float SignedArea(std::span<const Vec2> corners);

}  // namespace nursery
