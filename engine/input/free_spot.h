#pragma once

#include <functional>
#include <optional>

#include "engine/core/math.h"

namespace nursery {

/// Searches a box for a place where `isFree` holds with some room to spare. Answers the box itself if its centre is
/// such a place, else a smaller one about the best place found, or nothing.
std::optional<Rect> FindFreeSpot(const Rect& box, const std::function<bool(Vec2)>& isFree);

}  // namespace nursery
