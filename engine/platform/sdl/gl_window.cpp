#include "engine/platform/sdl/gl_window.h"

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

#include <stdexcept>

namespace nursery {
namespace {

constexpr int kBitsPerChannel = 8;
constexpr int kLargeBlockBytes = 1 << 20;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

void AskForGles2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, kBitsPerChannel);
    }
}

}  // namespace

SDL_Window* OpenGlWindow(const std::string& title, IVec2 size, std::uint32_t flags) {
    // Decoded pictures and software GL's textures are large blocks that come and go scene by scene. Left to itself,
    // the C library soon keeps them in its heap, which then grows with every scene change; mapped on their own, they
    // go back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    AskForGles2();
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          flags | SDL_WINDOW_OPENGL);
    if (!window) Fail("Cannot open a window with OpenGL ES 2");
    static SDL_GLContext context = nullptr;
    if (!context) context = SDL_GL_CreateContext(window);
    if (!context || SDL_GL_MakeCurrent(window, context) != 0) Fail("OpenGL ES 2 is not available");
    return window;
}

}  // namespace nursery
