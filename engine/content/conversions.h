#pragma once

#include "engine/content/baked/art.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

/// From the plain types of baked files to the engine's.
namespace nursery {

inline Vec2 ToVec2(baked::Point point) {
    return {point.x, point.y};
}

inline Rect ToRect(const baked::Box& box) {
    return {{box.x, box.y}, {box.x + box.width, box.y + box.height}};
}

inline Color ToColor(const baked::Rgba& colour) {
    return {colour.r, colour.g, colour.b, colour.a};
}

}  // namespace nursery
