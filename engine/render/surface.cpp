/*
 * Frees SDL surfaces and copies their pixels into `Pixels`, through a temporary RGBA surface if
 * the format differs.
 */
#include "engine/render/surface.h"

#include <SDL_surface.h>

#include <cstring>
#include <stdexcept>

namespace nursery {

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Pixels ToPixels(SDL_Surface& surface) {
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
        const Surface converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) throw std::runtime_error(SDL_GetError());
        return ToPixels(*converted);
    }
    Pixels pixels(surface.w, surface.h);
    const auto* row = static_cast<const std::byte*>(surface.pixels);
    // The source advances by its pitch, since SDL may pad rows beyond the width, so one copy of
    // the whole block would skew the picture.
    for (int y = 0; y < pixels.height; ++y, row += surface.pitch) {
        std::memcpy(&pixels.At(0, y), row, pixels.width * sizeof(Color32));
    }
    return pixels;
}

}  // namespace nursery
