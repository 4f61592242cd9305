/*
 * Turns waypoints into a chain of samples, each with its distance from the start, so that a share
 * of the length can be found by binary search. Curved legs are cut into short chords, while
 * straight legs add only their end. Distances never decrease along either list, and both searches
 * rely on that.
 */
#include "engine/tween/path.h"

#include <algorithm>

namespace nursery {
namespace {

constexpr int kSamplesPerLeg = 32;

// Gives exactly `from` at 0 and `to` at 1; `before` and `after` only shape the curve between them.
Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    const Vec3 cube = 3.0f * (from - to) + after - before;
    return from + 0.5f * t * (to - before + t * (square + t * cube));
}

}  // namespace

Path::Path(const std::vector<Vec3>& waypoints, PathType type)
    : _samples{{waypoints.front(), 0}}, _waypointDistances{0} {
    for (size_t to = 1; to < waypoints.size(); ++to) {
        // A repeated waypoint gets no curve, since its neighbours would bend one out and back
        // between two equal points.
        if (type == PathType::CatmullRom && waypoints[to] != waypoints[to - 1]) AddCurvedLeg(waypoints, to);
        AddSample(waypoints[to]);
        _waypointDistances.push_back(Length());
    }
}

void Path::AddSample(Vec3 point) {
    _samples.push_back({point, Length() + glm::distance(_samples.back().point, point)});
}

void Path::AddCurvedLeg(const std::vector<Vec3>& waypoints, size_t to) {
    const Vec3& start = waypoints[to - 1];
    const Vec3& end = waypoints[to];
    // The first and last legs lack a neighbour, so their own end point stands in for it.
    const Vec3 before = to > 1 ? waypoints[to - 2] : start;
    const Vec3 after = to + 1 < waypoints.size() ? waypoints[to + 1] : end;
    // Stops short of the leg's end, which the constructor adds as the exact waypoint.
    for (int i = 1; i < kSamplesPerLeg; ++i) {
        AddSample(CatmullRom(before, start, end, after, static_cast<float>(i) / kSamplesPerLeg));
    }
}

Vec3 Path::PointAt(float share) const {
    const float distance = std::max(share, 0.0f) * Length();
    // Finds the first sample strictly beyond the distance, so the division below is never by zero,
    // even where points repeat. With samples at 0, 3, 3 and 7, distance 4 lies a quarter of the
    // way from the second 3 to 7.
    const auto next = std::ranges::upper_bound(_samples, distance, {}, &Sample::distance);
    if (next == _samples.end()) return _samples.back().point;
    const Sample& last = *(next - 1);
    return glm::mix(last.point, next->point, (distance - last.distance) / (next->distance - last.distance));
}

int Path::WaypointsReached(float share) const {
    const float distance = std::max(share, 0.0f) * Length();
    return static_cast<int>(std::ranges::upper_bound(_waypointDistances, distance) - _waypointDistances.begin());
}

}  // namespace nursery
