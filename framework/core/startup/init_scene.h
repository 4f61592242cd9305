#pragma once

#include "engine/scene/scene_definition.h"

namespace nursery {

/// What is seen for the moment before the first transition: a plain backdrop.
SceneDefinition InitScene();

}  // namespace nursery
