#pragma once

#include "engine/scene/scene_definition.h"

namespace nursery::bedroom {

/// "Bedroom" of the older generation, on the newer bedroom's art, mobile and music box.
SceneDefinition OlderBedroomScene();

}  // namespace nursery::bedroom
