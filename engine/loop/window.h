#pragma once

#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace nursery {

struct WindowOptions {
    std::string title;
    IVec2 size{1280, 720};
    bool isFullscreen = false;
};

/// The real window, and the loop that runs the game in it.
class Window {
public:
    /// Throws a message for the player when there is no display or no GL.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Takes a picture file. One that cannot be read leaves the system's default icon.
    void SetIcon(const std::string& file);

    /// Runs frames, paced to the display, until the game, the player or a signal asks to quit.
    void Run();

private:
    double ShortestFrame() const;

    SDL_Window* _window;
};

}  // namespace nursery
