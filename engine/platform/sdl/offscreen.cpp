#include "engine/platform/offscreen.h"

#include <SDL.h>

#include <utility>

#include "engine/platform/screen.h"
#include "engine/platform/sdl/gl_window.h"

namespace nursery {

void UseOffscreenSurface() {
    static SDL_Window* window = nullptr;
    static IVec2 size{0};
    if (window && size == Screen::WindowSize()) return;

    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A hidden surface cannot be resized, so a new size takes a new one.
    SDL_Window* previous = std::exchange(window, OpenGlWindow("", Screen::WindowSize(), SDL_WINDOW_HIDDEN));
    size = Screen::WindowSize();
    if (previous) SDL_DestroyWindow(previous);
}

}  // namespace nursery
