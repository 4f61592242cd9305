#pragma once

#include "engine/core/math.h"

namespace nursery::EMath {

/// The seconds that the straight way takes at a speed above 0.
inline float GetTimeBySpeed(Vec3 start, Vec3 end, float speed) {
    return glm::distance(start, end) / speed;
}

}  // namespace nursery::EMath
