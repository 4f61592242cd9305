#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_definition.h"

namespace nursery::gameroom {

SceneDefinition GameRoomScene();
/// What both generations of the room preload: not the wardrobe's sheets, which come as it is about to open.
std::vector<std::string> GameRoomArt();

}  // namespace nursery::gameroom
