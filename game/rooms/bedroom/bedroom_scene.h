/*
 * Offers the bedroom's scene definition and keeps its wiring out of sight.
 */
#pragma once

#include "engine/scene/scene_definition.h"

namespace nursery::bedroom {

SceneDefinition BedroomScene();

}  // namespace nursery::bedroom
