#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace nursery::hub {

/// What waits for a baby at a waypoint.
enum class PointType { None, ToysCube, Boll, Pool, Slide, WC, Sofa };

class Point;
using Points = std::vector<Ref<Point>>;

/// A waypoint on the floor.
class Point final : public Component {
public:
    static constexpr float kUnweighed = 1000;

    Point() = default;

    /// A start for a walker that stands off the graph. It belongs to no scene object, but to the walker.
    Point(Vec2 pos, Point& nearestPoint) : _nearestPoints{nearestPoint}, position(pos, 0) {}

    // Set by the scene.
    PointType _type = PointType::None;
    /// Those that it leads to.
    Points _nearestPoints;

    Vec3 position{0};

    // The marks of the search under way.
    Ref<Point> comeFrom;
    float weight = kUnweighed;
    bool isVisited = false;

    void ClearData();

    /// Takes `prevPoint` as the way here, unless this was visited by a lighter way.
    void CalculateWeight(Point& prevPoint, const Point& targetPoint);

    /// Somebody stands on it, or its play place is taken.
    bool isBuisy() const { return _isBuisy; }
    void SetBuisy(bool flag) { _isBuisy = flag; }
    void ChangeType(PointType newType) { _type = newType; }

    void AddNeighbor(Point& neighbor);
    void RemoveNeighbor(Point& neighbor) { std::erase(_nearestPoints, Ref(neighbor)); }
    void ClearNearesrPoints(const Points& points);

private:
    void OnEnable() override;
    void OnDisable() override;

    bool _isBuisy = false;
};

/// Hands out the waypoints of the house.
class PointsContainer final : public Component {
public:
    // Set by the scene.
    Points _targetPoints;

    static Point& GetRandomPoint();

    /// The first of the list when no other is left.
    static Point& GetRandonPointExept(const Points& currentPoints);

    /// Of equally near ones, the first.
    static Point& GetNearestPoint(Vec3 position);

private:
    void Wake() override;

    static inline Ref<PointsContainer> s_instance;
};

}  // namespace nursery::hub
