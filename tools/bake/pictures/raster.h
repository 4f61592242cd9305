#pragma once

#include "tools/bake/pictures/bitmap.h"
#include "tools/bake/svg/snippet.h"

namespace nursery::bake {

/// A drawing trimmed to its ink. `area` is where it lies about the pivot, in texels; empty if nothing shows.
struct Raster {
    Bitmap bitmap{0, 0};
    Area area;
};

/// Draws at `density` texels a pixel. A drawing that cannot be drawn is a `Mistake` of `object`.
Raster Rasterize(const Snippet& snippet, double density, Element object);

}  // namespace nursery::bake
