#pragma once

#include "engine/scene/scene_definition.h"

namespace nursery::gameroom {

SceneDefinition GameRoomScene();

}  // namespace nursery::gameroom
