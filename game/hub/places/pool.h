#pragma once

#include "engine/physics/contact_listeners.h"
#include "game/hub/places/interaction_zone.h"

namespace nursery::hub {

/// The ball pool, into which a baby really falls.
class Pool final : public InteractionZone {
public:
    // Set by the scene.
    Ref<Transform> _topPoint;

private:
    void PlaceCharacter(Character& character) override;
    void StartAction(Character& character) override;
    void EndAction(Character& character) override;
};

/// A ball of the pool, which squeaks when a baby bumps it.
class PoolBoll final : public Component, public ICollisionListener {
public:
    std::vector<std::string> _sounds{"tfu2_sound", "knopka", "unscrew"};

    void OnCollisionEnter(const Collision2D& collision) override;
};

}  // namespace nursery::hub
