#pragma once

#include "engine/scene/scene_definition.h"

namespace nursery::bathroom {

/// "BathsRoom": the baby in the tub.
SceneDefinition BathroomScene();

}  // namespace nursery::bathroom
