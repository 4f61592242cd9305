#pragma once

#include "engine/render/listed.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace nursery {

/// An unseen shape, where its sprite is at least half opaque. Renderers show only inside or only outside the enabled
/// masks that reach them, as their `maskInteraction` says. With no such mask, nothing is inside.
class SpriteMask final : public Component, public Listed<SpriteMask> {
public:
    Sprite sprite;

    /// If set, it reaches only the renderers on and below that object, so that two uses in a scene do not meet.
    Ref<SceneObject> scope;

    bool Reaches(const SceneObject& object) const {
        return IsActiveAndEnabled() && sprite && (!scope || object.IsWithin(*scope));
    }
};

}  // namespace nursery
