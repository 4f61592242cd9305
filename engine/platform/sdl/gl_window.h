#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace nursery {

/// Opens an SDL window and makes the process's one OpenGL ES 2 context current on it. Throws a message for the
/// player when there is no display or no GL.
SDL_Window* OpenGlWindow(const std::string& title, IVec2 size, std::uint32_t flags);

}  // namespace nursery
