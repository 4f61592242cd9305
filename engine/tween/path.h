#pragma once

#include <vector>

#include "engine/core/math.h"

namespace nursery {

enum class PathType { Linear, CatmullRom };

/// A way through waypoints that can be walked at a constant speed. Waypoints may repeat.
class Path {
public:
    /// There must be at least one waypoint.
    Path(const std::vector<Vec3>& waypoints, PathType type);

    float Length() const { return _samples.back().distance; }

    /// The place when that share (0 to 1) of the length is behind.
    Vec3 PointAt(float share) const;

    /// How many waypoints, the first included, are reached by then.
    int WaypointsReached(float share) const;

private:
    struct Sample {
        Vec3 point;
        float distance;
    };

    void AddSample(Vec3 point);
    void AddCurvedLeg(const std::vector<Vec3>& waypoints, size_t to);

    std::vector<Sample> _samples;
    std::vector<float> _waypointDistances;
};

}  // namespace nursery
