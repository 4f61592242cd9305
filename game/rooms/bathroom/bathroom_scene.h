#pragma once

#include "engine/scene/scene_definition.h"

namespace nursery {

/// "BathsRoom": the baby in the tub.
SceneDefinition BathroomScene();

}  // namespace nursery
