#pragma once

#include "engine/scene/scene_definition.h"

namespace nursery::hub {

/// "NewSelectionMenu": the doll's house, from which every room is reached.
SceneDefinition HouseScene();

}  // namespace nursery::hub
