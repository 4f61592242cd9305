#pragma once

#include "game/rooms/bathroom/diapers/mollo_controller_diapers.h"

namespace nursery {

/// The bin's tap area: a tap throws the old diaper away.
class Bin final : public Component, public IPointerDownHandler {
public:
    bool IsTakingTouches() const override {
        return MolloControllerDiapers::instance && MolloControllerDiapers::instance->WearsOldDiaper();
    }

    void OnPointerDown(const PointerEvent&) override {
        if (IsTakingTouches()) MolloControllerDiapers::instance->Step_4();
    }
};

}  // namespace nursery
