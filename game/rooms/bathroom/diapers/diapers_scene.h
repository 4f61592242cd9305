#pragma once

#include "engine/scene/scene_manager.h"

namespace nursery {

/// The changing table. Entered from "BathsRoom" it dries the baby and pays for the bath; otherwise it changes the
/// diaper.
SceneDefinition DiapersScene();

}  // namespace nursery
