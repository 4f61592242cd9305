#pragma once

#include <string>
#include <vector>

#include "engine/render/particles/particle_system.h"
#include "framework/services/audio/playing_sound.h"
#include "game/aquarium/kit/item.h"
#include "game/aquarium/kit/item_scale_animation.h"

namespace nursery::aquarium {

using ParticleSystems = std::vector<Ref<ParticleSystem>>;

/// Something that comes alive with a placed decoration: it starts when the target's pulse completes, starts again when
/// a failed drag brings the item back, and stops when one of the category's icons is pressed.
class AquariumItemActivity : public Component {
public:
    // Set by the scene. Without a pulse it starts on the scene's second frame.
    Ref<ItemScaleAnimation> _itemScaleAnimation;
    Icons _purchasableItems;
    Ref<RestorableItem> _restorableItem;

    /// The item it was last started for.
    Ref<PurchasableItem> CurrentPurchasableItem;

    virtual void FirstFrame();
    virtual void Play() = 0;
    virtual void Restart() = 0;
    virtual void Stop(PurchasableItem& pressed) = 0;

protected:
    /// Whether a press of that icon leaves the effect going: nothing has started, or it is the item shown.
    bool IsKeptBy(const PurchasableItem& pressed) const;

private:
    void Start() override { FirstFrame(); }
    void OnEnable() override;
    void OnDisable() override;
};

/// The bubbles that rise from a decoration, from the set of streams that fits its item.
class BubblesParticleSystem : public AquariumItemActivity {
public:
    // Set by the scene.
    float _startDelay = 0;

    virtual ParticleSystems GetCurrentParticleSystem() const = 0;

    void Play() override;
    void Restart() override { Play(); }
    void Stop(PurchasableItem& pressed) override;

    static void PlayParticleSystem(const ParticleSystems& systems);
    static void StopParticleSystem(const ParticleSystems& systems);
    static void SetParticleSystemStartDelay(const ParticleSystems& systems, float delay);
};

/// The cave breathes from its mouth, the castles from their tower.
class BubblesParticleSystemInGrotto final : public BubblesParticleSystem {
public:
    // Set by the scene.
    ParticleSystems _bubblesParticleSystemsInGrotto;
    ParticleSystems _bubblesParticleSystemsInCastle;

    ParticleSystems GetCurrentParticleSystem() const override;

private:
    void Wake() override;
};

/// Upright jugs bubble from their neck, the two lying ones from their side.
class BubblesParticleSystemInJug final : public BubblesParticleSystem {
public:
    // Set by the scene.
    ParticleSystems _bubblesParticleSystemsInLyingJug;
    ParticleSystems _bubblesParticleSystemsInJug;

    ParticleSystems GetCurrentParticleSystem() const override;

private:
    void Wake() override;
};

/// The bubbling that goes with the bubbles: it swells in after a placing, and comes back at once after a failed drag.
class BubblesAudioController final : public AquariumItemActivity {
public:
    // Set by the scene.
    float _fadeVolumeDuration = 0;
    float _defaultVolume = 0;
    std::string _bubblesAudioClipName = "bubbles";

    void Play() override;
    void Restart() override;
    /// Silences every bubbling stream, whichever icon was pressed.
    void Stop(PurchasableItem& pressed) override;
};

/// The sparkle over a decoration that has just been placed.
class PickupStarParticleSystem final : public AquariumItemActivity {
public:
    void Play() override { _particleSystem->Play(); }
    void Restart() override {}
    void Stop(PurchasableItem&) override { _particleSystem->StopAndClear(); }

private:
    void Wake() override { _particleSystem = Get<ParticleSystem>(); }

    Ref<ParticleSystem> _particleSystem;
};

/// The chime of the sparkle, one of a few at random.
class PickupStarAudioController final : public AquariumItemActivity {
public:
    // Set by the scene.
    std::vector<std::string> _magicStarAudioClipNames{"magicStar1", "magicStar2"};

    void Play() override;
    void Restart() override {}
    void Stop(PurchasableItem&) override;

private:
    std::string _currentMagicStarAudioClipName;
};

}  // namespace nursery::aquarium
