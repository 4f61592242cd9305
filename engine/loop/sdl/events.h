#pragma once

struct SDL_Window;
union SDL_Event;

namespace nursery {

/// Passes one of SDL's events on to the engine's input, screen or application.
void HandleEvent(const SDL_Event& event, SDL_Window& window);

/// Tells `Screen` how many pixels the window has.
void ReadWindowSize(SDL_Window& window);

}  // namespace nursery
