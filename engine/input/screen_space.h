#pragma once

#include "engine/scene/scene_object.h"

namespace nursery {

/// Whether the object is on or below an overlay canvas, where world units are screen pixels.
bool IsOnOverlay(const SceneObject& object);

/// From the main camera's world to screen pixels. Without a camera the two are the same.
Affine WorldToScreen();
/// The same for the world that this object lives in, which may be an overlay's.
Affine WorldToScreen(const SceneObject& object);

}  // namespace nursery
