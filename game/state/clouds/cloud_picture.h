#pragma once

#include <string>

#include "engine/render/sprite_renderer.h"

namespace nursery {

/// Above a room's things and its baby, beneath the effects.
inline constexpr int kCloudSortingOrder = 80;

/// A picture that the views of the older rooms ask for by name.
struct NamedPicture {
    std::string name;
    Sprite sprite;
};

/// Shows a sprite of any size and pivot in the middle of a cloud, upright even when the cloud is mirrored.
void ShowInCloud(SpriteRenderer& picture, Sprite sprite, bool isMirrored);

}  // namespace nursery
