/*
 * Gives the rest of the game the kitchen's scene definition.
 */
#pragma once

#include "engine/scene/scene_definition.h"

namespace nursery::kitchen {

SceneDefinition KitchenScene();

}  // namespace nursery::kitchen
