#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace nursery::gameroom {

/// Where a toy's art and its icon come from.
inline constexpr std::string_view kToySheet = "sheets/gameroom_toys";
inline constexpr std::string_view kToyIconSheet = "sheets/gameroom_toy_icons";

/// The toy's piece of the sheet, built into its group of the room. The group is the toy's own place, and keeps what
/// the room put in it, such as its effect point.
SceneObject& BuildToy(SceneObject& group, std::string_view toy);

/// The toy's picture for the games panel and the wish cloud.
Sprite ToyIcon(std::string_view name);

/// Above the baby, and sorted as one.
void SortAsOne(SceneObject& toy);

}  // namespace nursery::gameroom
