#pragma once

#include "engine/scene/scene_definition.h"

namespace nursery {

class SceneObject;

/// The template of the rating dialogue, on a canvas of its own.
void RateMeCanvasTemplate(SceneObject& root);

/// The same dialogue before a garden.
SceneDefinition RateMeScene();

}  // namespace nursery
