#pragma once

#include "engine/input/input.h"
#include "tests/support/frames.h"

/// Touches for tests of the engine, in screen pixels. Each runs the frames that it takes.
namespace nursery::fingers {

inline void Press(Vec2 point, int finger = 0) {
    Input::PostTouchDown(finger, point);
    RunFrames();
}

inline void MoveTo(Vec2 point, int finger = 0) {
    Input::PostTouchMove(finger, point);
    RunFrames();
}

inline void Lift(int finger = 0) {
    Input::PostTouchUp(finger);
    RunFrames();
}

inline void Tap(Vec2 point) {
    Press(point);
    Lift();
}

/// Presses and moves, and stays down.
inline void Slide(Vec2 from, Vec2 to, int frames = 10) {
    Press(from);
    for (int i = 1; i <= frames; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
}

}  // namespace nursery::fingers
