#pragma once

#include "engine/scene/scene_object.h"

namespace nursery {

/// Wires the grown-ups' corner of the main menu's canvas: the button, its dialog, and the question before a reset.
void WireSettings(SceneObject& hud);

}  // namespace nursery
