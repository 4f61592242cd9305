#pragma once

#include "engine/scene/scene_definition.h"

namespace nursery::aquarium {

/// The tank with one fish, which the child chooses and feeds.
SceneDefinition AquariumFeedingScene();

}  // namespace nursery::aquarium
