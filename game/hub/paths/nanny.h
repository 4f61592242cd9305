#pragma once

#include "game/hub/paths/walker.h"

namespace nursery::hub {

/// Walks about the house by herself, and rests or dusts between walks.
class Nanny final : public Walker {
public:
    void SetStartPoint(Point& point) { _startPoint = point; }

private:
    void SetStartPoint() override { StartOffTheGraph(0); }
    Routine SetOff() override;
    void Arrive(Point&) override { Rest(); }
    void Rest() override { StartRoutine(MakeStop()); }
    Routine MakeStop();
};

}  // namespace nursery::hub
