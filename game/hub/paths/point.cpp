/*
 * Holds the waypoints' side of the search, and picks waypoints out of one shared list. Enabled
 * points listen for the end of a search to wipe their marks. The container's static methods read
 * through `s_instance`, so its Wake must run before any of them is called.
 */
#include "game/hub/paths/point.h"

#include "engine/core/random.h"
#include "framework/core/lists/enumerable_extensions.h"
#include "game/hub/paths/pathfinder.h"

namespace nursery::hub {

void Point::OnEnable() {
    Pathfinder::OnFindPath += Bind(this, &Point::ClearData);
    position = transform().Position();
}

void Point::OnDisable() {
    Pathfinder::OnFindPath -= Bind(this, &Point::ClearData);
}

void Point::ClearData() {
    comeFrom = nullptr;
    weight = kUnweighed;
    isVisited = false;
}

void Point::CalculateWeight(Point& prevPoint, const Point& targetPoint) {
    const float through =
        prevPoint.weight + glm::distance(position, prevPoint.position) + glm::distance(position, targetPoint.position);
    // With 4 on the previous point, a step of 3 and 5 left to the target, `through` is 12. A
    // visited point that weighs 10 keeps its old way, while an unvisited one takes the new way
    // even if it is heavier.
    if (isVisited && through >= weight) return;
    weight = through;
    comeFrom = prevPoint;
}

void Point::AddNeighbor(Point& neighbor) {
    if (std::ranges::count(_nearestPoints, Ref(neighbor)) == 0) _nearestPoints.emplace_back(neighbor);
}

void Point::ClearNearesrPoints(const Points& points) {
    // Loops over a copy, because a caller may pass this point's own `_nearestPoints`, which
    // RemoveNeighbor erases from.
    for (const auto& point : Points(points)) RemoveNeighbor(*point);
}

void PointsContainer::Wake() {
    if (!s_instance) s_instance = this;
}

Point& PointsContainer::GetRandomPoint() {
    return *Random::Pick(s_instance->_targetPoints);
}

Point& PointsContainer::GetRandonPointExept(const Points& currentPoints) {
    return *EnumerableExtensions::Randomize(s_instance->_targetPoints, currentPoints).First();
}

Point& PointsContainer::GetNearestPoint(Vec3 position) {
    const auto distance = [position](const Ref<Point>& point) { return glm::distance(point->position, position); };
    // The list must not be empty, since the minimum of an empty range is undefined.
    return *std::ranges::min(s_instance->_targetPoints, {}, distance);
}

}  // namespace nursery::hub
