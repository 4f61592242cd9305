#pragma once

#include "game/hub/places/interaction_zone.h"

namespace nursery::hub {

/// The toilet's door, which slides open or shut at any touch on it.
class WCDoor final : public Component, public IPollingTarget {
public:
    // Set by the scene.
    Ref<Transform> _openPos;

    bool closed() const { return _closed; }
    bool IsTakingTouches() const override { return !_isMoving; }

private:
    void OnEnable() override;
    void Start() override { _closedPos = transform().Position(); }
    void OnDisable() override;
    void Touched(Vec3 from, Vec3 to);
    Routine OpenDoor();

    Vec3 _closedPos{0};
    bool _closed = true;
    bool _isMoving = false;
};

/// Takes a baby only while its door is open.
class WC final : public InteractionZone {
public:
    // Set by the scene.
    Ref<WCDoor> _door;

private:
    bool Admits() const override { return !_door->closed(); }
    void StartAction(Character& character) override;
    void EndAction(Character& character) override;
};

}  // namespace nursery::hub
