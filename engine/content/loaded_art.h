#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/baked/art.h"
#include "engine/render/sprite.h"

namespace nursery {

/// A baked scene, sheet or rig, with its pictures ready to be drawn.
struct LoadedArt {
    std::string name;
    baked::Art baked;
    std::vector<std::shared_ptr<Texture>> textures;  ///< One for each of `baked.pages`.
    std::vector<Sprite> sprites;                     ///< One for each of `baked.pictures`.

    /// One for each of `baked.nodes`, named after it; empty where a node has no picture.
    std::vector<Sprite> spriteByNode;
};

/// Reads the index of the art, and none of its pixels. Throws a `ContentError`.
LoadedArt LoadArt(const std::string& name);

}  // namespace nursery
