#pragma once

#include "game/state/record/game_enums.h"

namespace nursery::bedroom {

/// A minigame that behaves differently on a day visit and on a night visit.
class IDayTimeHandler {
public:
    virtual ~IDayTimeHandler() = default;
    virtual void SetDayTime(Season dayTime) = 0;
};

}  // namespace nursery::bedroom
