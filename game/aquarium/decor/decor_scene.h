#pragma once

#include "engine/scene/scene_definition.h"

namespace nursery::aquarium {

/// "AquariumDecor": the child furnishes the tank, and the choice is kept.
SceneDefinition AquariumDecorScene();

}  // namespace nursery::aquarium
