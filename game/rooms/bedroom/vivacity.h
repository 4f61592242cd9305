#pragma once

#include "game/state/panels/indicator_panel.h"

namespace nursery::bedroom {

/// The room's indicator.
inline IndicatorPanel& Vivacity() {
    return *IndicatorPanel::instance;
}

/// What one minigame adds to it, in percent. It also answers in a scene that has no `BedroomController`.
float VivacityStep();
/// Adds that at once.
void AddVivacityStep();

}  // namespace nursery::bedroom
