#pragma once

#include <string_view>

namespace nursery {

/// The running program, as the system and the game talk about it.
class Application {
public:
    static std::string_view Version();

    /// Asks the main loop to quit after this frame.
    static void RequestQuit();
    static bool IsQuitRequested();
    /// For a script that must go on whatever it taps.
    static void WithdrawQuitRequest();

    /// True while the system has sent the game away. No frames run then.
    static bool IsPaused();

    // For whoever runs the main loop. Each tells every component, between frames.
    static void SetPaused(bool isPaused);
    static void SetFocused(bool hasFocus);
    static void Quit();
};

}  // namespace nursery
