#pragma once

#include "engine/core/math.h"
#include "engine/render/pixels.h"

/// What both sides of the benchmark draw: a backdrop, and balls from one atlas that drift over it.
namespace nursery::bench {

inline constexpr int kBallCount = 150;
inline constexpr int kBallKinds = 8;
inline constexpr int kBallPixels = 128;
inline constexpr Vec2 kBallSize{1.28f, 1.28f};
inline constexpr Vec2 kBackdropSize{24, 14};

Pixels PaintBackdrop();
/// The kinds of ball side by side.
Pixels PaintBalls();

/// In world units.
Vec2 BallPosition(int ball, int frame);

}  // namespace nursery::bench
