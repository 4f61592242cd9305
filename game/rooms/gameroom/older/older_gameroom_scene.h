#pragma once

#include "engine/scene/scene_manager.h"

namespace nursery::gameroom::older {

/// "GameRoom" of the older generation, on the newer room's art.
SceneDefinition OlderGameRoomScene();

}  // namespace nursery::gameroom::older
