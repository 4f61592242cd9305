#pragma once

#include "framework/core/dialogs/pause_panel.h"

namespace nursery {

/// Leaves for the house, unless a change of scene is under way.
void GoHome();

/// Adds "Pause" to the canvas, beside the home button, and the dialog that it and the back key open. The dialog has a
/// canvas of its own, above the whole scene, with "Resume" and "Home", which does what the scene's own home button
/// does: by default it leaves for the house.
PausePanel& AddPause(SceneObject& canvas, void (*home)() = &GoHome);

}  // namespace nursery
