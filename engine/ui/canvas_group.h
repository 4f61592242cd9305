#pragma once

#include "engine/scene/component.h"

namespace nursery {

/// Fades, locks or lets touches through all the interface on and below its object. Groups within groups multiply.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    /// While false, the controls below still stop touches but do not answer them.
    bool interactable = true;
    /// While false, touches pass through. Alpha has no say in that.
    bool blocksRaycasts = true;

    /// Whether every enabled group on and above the object is interactable.
    static bool AllowInteraction(const SceneObject& object) {
        const auto* group = object.Find<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
        return !object.parent() || AllowInteraction(*object.parent());
    }
};

}  // namespace nursery
