#pragma once

#include "game/state/record/progress.h"

namespace nursery {

/// Whether the child plays freely, picking each thing to do, rather than as a script or a visit's row leads.
inline bool IsFreePlay() {
    return Progress::game().typeGame == TypeGame::Random;
}

}  // namespace nursery
