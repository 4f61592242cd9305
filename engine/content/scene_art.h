#pragma once

namespace nursery {

/// Makes the scene manager build scenes from baked content, and free the textures that nobody holds after each load.
/// Call it once, before the first scene.
void InstallSceneArt();

}  // namespace nursery
