#pragma once

#include <memory>

#include "engine/render/pixels.h"

struct SDL_Surface;

namespace nursery {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};

/// A picture as the image and font libraries hand it over.
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Copies a surface of any format, its channels as they are.
Pixels ToPixels(SDL_Surface& surface);

}  // namespace nursery
