#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace nursery::hub {

/// Something that answers touches unless it, or the whole scene, is locked.
class LockableObject : public Component {
public:
    bool isInteractive = true;

    /// Ignored while the scene is locked.
    void SetInteractive(bool flag);
};

/// The scene-wide lock. It outlasts the scene.
class GlobalSceneInteractionController final : public Component {
public:
    static inline bool isGlobalLockInteractive = false;

    // Set by the scene.
    std::vector<Ref<LockableObject>> interactiveObjects;

    void DisableSceneInteraction();

    /// Frees every listed object, also one that was not interactive before the lock.
    void EnableSceneInteraction();
};

}  // namespace nursery::hub
