#pragma once

#include <memory>

#include "engine/scene/scene_object.h"
#include "engine/tween/motion.h"
#include "engine/tween/tween.h"

namespace nursery {

/// Puts a new tween on the list that the frame loop advances.
Tween Launch(std::unique_ptr<Motion> motion, float seconds);

/// The same for one that changes `target`, a part of `object`, and dies with it.
Tween Launch(std::unique_ptr<Motion> motion, float seconds, const Object& target, const SceneObject& object);

}  // namespace nursery
