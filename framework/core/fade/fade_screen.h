#pragma once

#include "engine/scene/scene_object.h"

namespace nursery {

/// The fader's look: Tiba on a cloud. The root and the filled image show the same picture, so that nothing but the
/// progress bar pops in when the loading widgets appear.
void FadeScreenTemplate(SceneObject& root);

}  // namespace nursery
