#pragma once

#include "game/hub/places/interaction_zone.h"

namespace nursery::hub {

/// Seats any number of babies.
class Sofa final : public InteractionZone {
private:
    bool TakesDrops() const override { return true; }
    void StartAction(Character& character) override;
    void EndAction(Character&) override {}
};

}  // namespace nursery::hub
