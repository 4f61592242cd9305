#pragma once

#include "engine/scene/scene_definition.h"

namespace nursery::bathroom {

/// "BathsRoom" of the older generation, on the newer bathroom's art and minigames.
SceneDefinition OlderBathroomScene();

}  // namespace nursery::bathroom
