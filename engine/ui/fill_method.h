#pragma once

#include "engine/core/math.h"

namespace nursery {

/// From which side an image fills up. `Clockwise` and `CounterClockwise` start at the top.
enum class FillMethod { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

/// 0 for a straight fill along x, 1 along y.
inline int AxisOf(FillMethod method) {
    return method == FillMethod::BottomToTop || method == FillMethod::TopToBottom ? 1 : 0;
}

/// Whether a straight fill runs against its axis.
inline bool IsReversed(FillMethod method) {
    return method == FillMethod::RightToLeft || method == FillMethod::TopToBottom;
}

/// What a straight fill of that amount covers.
inline Rect FilledPart(Rect whole, FillMethod method, float amount) {
    const int axis = AxisOf(method);
    const float missing = whole.Size()[axis] * (1 - amount);
    if (IsReversed(method)) {
        whole.min[axis] += missing;
    } else {
        whole.max[axis] -= missing;
    }
    return whole;
}

}  // namespace nursery
