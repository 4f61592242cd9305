#pragma once

#include "engine/render/sprite_renderer.h"

namespace nursery {

/// Shows a sprite of any size and pivot in the middle of a cloud, upright even when the cloud is mirrored.
void ShowInCloud(SpriteRenderer& picture, Sprite sprite, bool isMirrored);

}  // namespace nursery
