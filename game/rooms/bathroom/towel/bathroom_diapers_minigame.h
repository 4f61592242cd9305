#pragma once

#include "game/rooms/bathroom/bath_minigame.h"

namespace nursery::bathroom {

/// The towel, which closes every bath: a little celebration, and on to the diaper table to be dried. It never reports
/// that it has finished.
class BathroomDiapersMinigame final : public BathMinigame {
private:
    float Prompt() override;
    void Show() override;
    void LeaveForDiapers();
};

}  // namespace nursery::bathroom
