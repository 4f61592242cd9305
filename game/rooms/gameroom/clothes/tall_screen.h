#pragma once

#include "engine/scene/scene_object.h"

namespace nursery::gameroom {

/// How much the wardrobe grows on this screen: 1 at 16:9 and wider, more on a taller one, where it would otherwise
/// float small in a wide band of room with its shelves half empty.
float WardrobeGrowth();

/// Closes the wardrobe's stage and closet in on each other by growing each from its outer edge, so that together they
/// fill the spare height. What stands on the stage from the world must grow with it.
void GrowWardrobe(SceneObject& wardrobe, float growth);

}  // namespace nursery::gameroom
