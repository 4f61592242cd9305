#pragma once

#include "engine/content/baked/art.h"
#include "tools/bake/pictures/bitmap.h"
#include "tools/bake/svg/library.h"

namespace nursery::bake {

enum class ArtKind { Scene, Sheet, Rig };

struct DrawnArt {
    baked::Art art;
    std::vector<Bitmap> pages;
};

/// Turns an SVG into its nodes and their pictures. Throws a `Mistake`. References to other art are not checked.
DrawnArt ReadSvg(Library& library, Element root, ArtKind kind);

}  // namespace nursery::bake
