#pragma once

#include <vector>

#include "engine/render/particles/particle_system.h"
#include "engine/scene/component.h"
#include "game/aquarium/kit/purchasable_item.h"

namespace nursery::DrawAndErase {
class ControllerMask;
}

namespace nursery::aquarium {

/// Lets the held sponge wipe the dirty glass: erasing runs only while a sponge icon is pressed, and the clean
/// sparkle plays once every patch is clean.
class EraseController final : public Component {
public:
    // Set by the scene.
    std::vector<Ref<PurchasableItem>> _purchasableItems;
    /// Played once, when the last patch is clean.
    Ref<ParticleSystem> _cleanParticleSystem;

    void Enable(PurchasableItem&);
    void Disable();
    void StopTracking();

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SubscribeEvents();
    void UnsubscribeEvents();
    /// Keeps a patch that is already clean from being wiped and finished again.
    void KeepFinishedPatchesIdle();

    Ref<DrawAndErase::ControllerMask> _controllerMask;
    bool _wasEnabled = false;
    bool _isCompleted = false;
};

}  // namespace nursery::aquarium
