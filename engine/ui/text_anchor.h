#pragma once

#include "engine/core/math.h"

namespace nursery {

/// Where something sits in a larger rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The share of the spare room that lies to the left of it and above it.
inline Vec2 SpareRoomBefore(TextAnchor anchor) {
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    return Vec2(column, row) / 2.0f;
}

}  // namespace nursery
