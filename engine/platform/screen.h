#pragma once

#include "engine/core/math.h"

namespace nursery {

/// The area that the game lays itself out for, in pixels from its bottom left with y up. It takes its size from the
/// window when a scene loads; a window resized after that shows it scaled, with bars if need be.
class Screen {
public:
    static Vec2 Size();
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
    static float Aspect() { return Width() / Height(); }
    /// The part that no notch or system bar covers.
    static Rect SafeArea();

    static IVec2 WindowSize();
    /// Where in the window the screen is drawn, in whole window pixels from the bottom left.
    static Rect Viewport();
    /// Between the screen and window pixels, which count from the top left with y down.
    static Vec2 FromWindow(Vec2 windowPoint);
    static Vec2 ToWindow(Vec2 screenPoint);

    static void SetWindowSize(IVec2 size);
    /// Takes the window's size, as far as the art can fill its shape.
    static void LayOutAnew();
};

}  // namespace nursery
