#pragma once

#include <optional>

#include "engine/core/event.h"
#include "game/hub/paths/point.h"

namespace nursery::hub {

/// A greedy search that backs out of dead ends. Its ways are not always the shortest, which suits a baby.
class Pathfinder {
public:
    /// At the end of every search, so that the waypoints drop their marks.
    static inline Event<> OnFindPath;

    /// The waypoints after the start, up to the target. Nothing when there is no way.
    static std::optional<Points> CalculatePath(Point& startPoint, Point& targetPoint);

private:
    static Points MakePath(Point& targetPoint);
};

}  // namespace nursery::hub
