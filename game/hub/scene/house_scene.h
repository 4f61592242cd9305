#pragma once

#include "engine/scene/scene_definition.h"

namespace nursery::hub {

/// The house from left to right, a picture for each room.
inline constexpr const char* kStretches[] = {
    "scenes/house/laundry",     "scenes/house/bathroom", "scenes/house/changing_corner", "scenes/house/bedroom",
    "scenes/house/living_room", "scenes/house/kitchen",  "scenes/house/playroom"};

/// "NewSelectionMenu": the doll's house, from which every room is reached.
SceneDefinition HouseScene();

}  // namespace nursery::hub
