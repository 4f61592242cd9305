#pragma once

#include "engine/scene/scene_definition.h"

namespace nursery::aquarium {

/// The dirty tank that the child cleans with a sponge, a net and a snail.
SceneDefinition AquariumCleaningScene();

}  // namespace nursery::aquarium
