/*
 * Searches from waypoint to waypoint, always stepping to the lightest unvisited neighbor and
 * backing up along `comeFrom` when there is none. The marks lie on the waypoints themselves, so
 * one search must end and raise its event before another begins.
 */
#include "game/hub/paths/pathfinder.h"

namespace nursery::hub {

namespace {

Point* LightestUnvisitedNeighbor(const Point& point) {
    Point* lightest = nullptr;
    for (const auto& neighbor : point._nearestPoints) {
        if (!neighbor->isVisited && (!lightest || neighbor->weight < lightest->weight)) lightest = neighbor.get();
    }
    return lightest;
}

/// Null when the search has backed out past its start.
Point* Expand(Point& current, const Point& target) {
    current.isVisited = true;
    for (const auto& neighbor : current._nearestPoints) neighbor->CalculateWeight(current, target);
    for (const Point* node = &current; node; node = node->comeFrom.get()) {
        if (Point* next = LightestUnvisitedNeighbor(*node)) return next;
    }
    return nullptr;
}

}  // namespace

std::optional<Points> Pathfinder::CalculatePath(Point& startPoint, Point& targetPoint) {
    // With weight 0 no way back to the start can be lighter, so its `comeFrom` stays null and
    // MakePath stops there.
    startPoint.weight = 0;
    Point* current = &startPoint;
    while (current && current != &targetPoint) current = Expand(*current, targetPoint);
    // Built before the event, whose listeners wipe `comeFrom`. A start that is also the target
    // gives an empty path, not a missing one.
    auto path = current ? std::optional(MakePath(targetPoint)) : std::nullopt;
    OnFindPath.Raise();
    return path;
}

Points Pathfinder::MakePath(Point& targetPoint) {
    Points path;
    for (Point* point = &targetPoint; point->comeFrom; point = point->comeFrom.get()) path.emplace_back(point);
    std::ranges::reverse(path);
    return path;
}

}  // namespace nursery::hub
