#pragma once

namespace nursery {

/// Makes an OpenGL ES 2 context current that draws to a hidden surface of `Screen::WindowSize()`, with a stencil
/// buffer and without a display. Call it before each draw: it follows a change of size and keeps the context.
/// Throws, saying what is missing, when the machine has no such GL.
void UseOffscreenSurface();

}  // namespace nursery
