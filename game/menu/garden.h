#pragma once

#include "engine/scene/scene.h"

namespace nursery {

/// Sets the main menu's scenery moving, and keeps its logo in the game's language.
void AnimateGarden(Scene& garden);

}  // namespace nursery
