#pragma once

#include "engine/content/loaded_art.h"
#include "engine/scene/scene.h"

namespace nursery {

/// Makes the objects of a baked scene at the top of `scene`.
void BuildScene(Scene& scene, const LoadedArt& art);

/// See `Content::Build`.
void BuildItem(SceneObject& into, const LoadedArt& art, int node);

}  // namespace nursery
