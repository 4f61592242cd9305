/*
 * Opens the GL window and runs the game's frames in it. Each turn handles events, updates, draws,
 * swaps, finishes and then sleeps out the rest of the frame. While the game is paused the loop
 * stays inside the event handling, so no frame runs until it is resumed or asked to quit.
 */
#include "engine/loop/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <thread>

#include "engine/core/clock.h"
#include "engine/loop/application.h"
#include "engine/loop/frame.h"
#include "engine/loop/sdl/events.h"
#include "engine/platform/sdl/gl_window.h"

namespace nursery {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kUsualRefreshRate = 60;
// A little under the display's period, so that where there is vertical sync it, and not our sleep, sets the pace.
constexpr double kPaceMargin = 0.96;
constexpr IVec2 kSmallestWindow{320, 180};

void RequireDisplay() {
    // With no display SDL would quietly fall back to a window that nobody can see.
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        throw std::runtime_error("There is no display to open a window on (DISPLAY is not set)");
    }
    // Must come before video starts. A driver named in the environment still wins over this hint.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
}

void HandlePendingEvents(SDL_Window& window) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) HandleEvent(event, window);
    // Sleeps until an event comes instead of spinning. A failed wait also ends it.
    while (Application::IsPaused() && !Application::IsQuitRequested() && SDL_WaitEvent(&event) != 0) {
        HandleEvent(event, window);
        // `Run` measures from the last frame's start, so its next delta spans the whole absence;
        // the clock is told beforehand.
        Time::ForgiveHitch();
    }
}

}  // namespace

Window::Window(const WindowOptions& options) {
    RequireDisplay();
    // Otherwise SDL would repeat each touch as a mouse event, and one finger would be posted
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that brings the window to the front also count as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const Uint32 fullscreen = options.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    _window = OpenGlWindow(options.title, options.size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | fullscreen);
    SDL_SetWindowMinimumSize(_window, kSmallestWindow.x, kSmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
    ReadWindowSize(*_window);
}

Window::~Window() {
    SDL_DestroyWindow(_window);
}

void Window::SetIcon(const std::string& file) {
    // SDL copies the picture for the window, so the surface can be freed on return.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(IMG_Load(file.c_str()), &SDL_FreeSurface);
    if (icon) SDL_SetWindowIcon(_window, icon.get());
}

void Window::Run() {
    auto previous = Clock::now();
    for (HandlePendingEvents(*_window); !Application::IsQuitRequested(); HandlePendingEvents(*_window)) {
        const auto now = Clock::now();
        Frame::Update(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
        Frame::Draw();
        SDL_GL_SwapWindow(_window);
        Frame::Finish();
        // Counted from the frame's start, so a frame that took longer does not sleep. At 60 Hz the
        // target is 0.96 / 60 = 16 ms, against a period of 16.7 ms.
        std::this_thread::sleep_until(now + std::chrono::duration<double>(ShortestFrame()));
    }
    Application::Quit();
}

// Asked anew each frame, so the pace follows the window to another display. If SDL reports no
// rate, `mode` stays at 0 and the usual rate is used.
double Window::ShortestFrame() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode);
    return kPaceMargin / (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate);
}

}  // namespace nursery
