#pragma once

#include "engine/scene/scene_definition.h"

namespace nursery::kitchen {

/// "Kitchen" with --older: the same art, run by the older kitchen's view.
SceneDefinition OlderKitchenScene();

}  // namespace nursery::kitchen
