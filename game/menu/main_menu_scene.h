#pragma once

#include "engine/scene/scene_definition.h"

namespace nursery {

/// The garden in front of the nursery, where the game opens.
SceneDefinition MainMenuScene();

}  // namespace nursery
