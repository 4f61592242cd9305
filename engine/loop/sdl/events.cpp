/*
 * Translates SDL's events into calls on `Input`, `Screen` and `Application`. Mouse and touch share
 * one path: the left button acts as finger 0 and real fingers count from 1. Their places arrive in
 * different units, and both are turned into window pixels before `Screen::FromWindow` takes them.
 */
#include "engine/loop/sdl/events.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/loop/application.h"
#include "engine/platform/screen.h"

namespace nursery {
namespace {

constexpr int kMouseFinger = 0;

// SDL's finger ids have 64 bits, so only the low 24 are kept to fit an `int`. The 1 keeps real
// fingers clear of the mouse: id 0 becomes finger 1, and id 5 finger 6.
int FingerOf(const SDL_TouchFingerEvent& touch) {
    constexpr SDL_FingerID kIdMask = 0xffffff;
    return kMouseFinger + 1 + static_cast<int>(touch.fingerId & kIdMask);
}

// SDL gives a touch as fractions of the window, so 0.5 across a window 1280 pixels wide becomes
// 640.
Vec2 PlaceOf(const SDL_TouchFingerEvent& touch) {
    return Screen::FromWindow(Vec2(touch.x, touch.y) * Vec2(Screen::WindowSize()));
}

/// The mouse counts in the system's points, which on a dense display are larger than pixels.
Vec2 MousePlace(int x, int y, SDL_Window& window) {
    IVec2 points;
    SDL_GetWindowSize(&window, &points.x, &points.y);
    // In a window of 640 points and 1280 pixels, x = 160 becomes 160 / 640 * 1280 = 320.
    return Screen::FromWindow(Vec2(x, y) / Vec2(points) * Vec2(Screen::WindowSize()));
}

// The right button is posted as a key and has no place; the left one is a finger. Other buttons do
// nothing.
void HandleButton(const SDL_MouseButtonEvent& button, SDL_Window& window) {
    const bool isDown = button.state == SDL_PRESSED;
    if (button.button == SDL_BUTTON_RIGHT) Input::PostKey(Key::RightMouse, isDown);
    if (button.button != SDL_BUTTON_LEFT) return;
    isDown ? Input::PostTouchDown(kMouseFinger, MousePlace(button.x, button.y, window))
           : Input::PostTouchUp(kMouseFinger);
}

// The system's back key acts as Escape, so the game handles both alike. Keys not listed give
// nothing, and `HandleKey` drops them; typed characters come separately through `SDL_TEXTINPUT`.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        default: return std::nullopt;
    }
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const auto key = KeyOf(event.keysym.sym);
    // SDL sends further key-down events while a key is held. Dropping them makes one press post
    // one down and one up.
    if (key && event.repeat == 0) Input::PostKey(*key, event.state == SDL_PRESSED);
}

void HandleWindowEvent(const SDL_WindowEvent& event, SDL_Window& window) {
    switch (event.event) {
        // SDL sends this for every change of size, whether the user or the program made it.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return ReadWindowSize(window);
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return Application::SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return Application::SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Application::SetFocused(false);
        default: return;
    }
}

}  // namespace

void HandleEvent(const SDL_Event& event, SDL_Window& window) {
    switch (event.type) {
        case SDL_QUIT: return Application::RequestQuit();  // SIGINT and SIGTERM arrive as this too.
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window, window);
        case SDL_FINGERDOWN: return Input::PostTouchDown(FingerOf(event.tfinger), PlaceOf(event.tfinger));
        case SDL_FINGERMOTION: return Input::PostTouchMove(FingerOf(event.tfinger), PlaceOf(event.tfinger));
        case SDL_FINGERUP: return Input::PostTouchUp(FingerOf(event.tfinger));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleButton(event.button, window);
        case SDL_MOUSEMOTION:
            // Posted whether or not a button is held.
            return Input::PostTouchMove(kMouseFinger, MousePlace(event.motion.x, event.motion.y, window));
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_TEXTINPUT: return Input::PostText(event.text.text);
        default: return;
    }
}

void ReadWindowSize(SDL_Window& window) {
    IVec2 size;
    // Asks for pixels, not the points of `SDL_GetWindowSize`, which are fewer on a dense display.
    SDL_GL_GetDrawableSize(&window, &size.x, &size.y);
    Screen::SetWindowSize(size);
}

}  // namespace nursery
