#pragma once

#include "engine/animation/animator.h"
#include "engine/render/particles/particle_system.h"
#include "framework/services/audio/playing_sound.h"
#include "game/hub/laundry/clothes.h"

namespace nursery::hub {

/// The cloud that says the wash is done. Its animator has the trigger "Close".
class CloudWashmashine final : public Component {
public:
    void ShowCloud() { object().SetActive(true); }
    void HideCloud() { StartRoutine(Close()); }

private:
    Routine Close();
};

/// A tap opens or shuts it. Shut with laundry inside, it washes, and takes no taps until it is done.
class Washmashine final : public Component, public IPointerClickHandler, public ITriggerListener {
public:
    // Set by the scene.
    Ref<CloudWashmashine> _cloud;
    /// Has the bool "Washing".
    Ref<Animator> m_Animator;
    Ref<ParticleSystem> _bubbles;
    Ref<SceneObject> _closedDoor;
    Ref<SceneObject> _openDoor;
    Ref<SceneObject> _clothRootMahine;

    void OnPointerClick(const PointerEvent&) override;
    bool IsTakingTouches() const override { return !_isWashing; }
    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;

private:
    void Update() override;
    void SetParent(Clothes& clothes);
    Routine Wash();
    void SetWashing(bool isWashing);

    PlayingSound _washSound;
    PlayingSound _bubblesSoundSound;
    std::vector<Ref<Clothes>> _clothesInsideMashine;
    bool _isOpen = false;
    bool _isWashing = false;
};

}  // namespace nursery::hub
