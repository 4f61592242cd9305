#pragma once

#include <span>
#include <string_view>

#include "engine/core/math.h"

namespace nursery {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};  ///< Since the frame before.
    /// Ended by the system, not by the child. It is a lift like any other, except that it clicks nothing.
    bool isCancelled = false;
};

/// `Escape` is the back key. The left mouse button is no key but a finger.
enum class Key { Escape, Enter, Backspace, LeftArrow, RightArrow, RightMouse };

/// Fingers and keys as they are in this frame. Places are `Screen` pixels: from the bottom left, y up.
///
/// What is posted takes effect in order, from the next frame on. A finger or key makes one change a frame, so even the
/// quickest tap is seen as a frame of `Began` and then one of `Ended`.
class Input {
public:
    /// Every finger that is down or was lifted in this frame; the mouse's finger first, then the oldest.
    static std::span<const Touch> Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }

    /// The mouse is the first touch: the finger that came down while no other was the mouse. Null without one.
    static const Touch* MouseTouch();
    /// Stays where the finger was lifted.
    static Vec2 MousePosition();
    /// That place in the world, through the main camera.
    static Vec2 MouseWorldPosition();
    static bool IsMouseHeld();
    static bool WasMousePressed();
    static bool WasMouseReleased();

    static bool IsKeyHeld(Key key);
    static bool WasKeyPressed(Key key);
    /// UTF-8.
    static std::string_view TypedText();

    /// While off, a finger that comes down beside another is ignored until it is lifted. On by default.
    static void SetMultiTouch(bool isOn);
    static bool IsMultiTouch();

    // For the window and the scripted driver. A move or lift of a finger that is not down is ignored.
    static void PostTouchDown(int finger, Vec2 position);
    static void PostTouchMove(int finger, Vec2 position);
    static void PostTouchUp(int finger);
    static void PostTouchCancel(int finger);
    static void PostKey(Key key, bool isDown);
    static void PostText(std::string_view text);
    /// Cancels every finger and lets go of every key, as a pause or a lost focus does.
    static void PostCancelAll();

    /// For the frame loop: takes in what was posted.
    static void BeginFrame();
};

}  // namespace nursery
