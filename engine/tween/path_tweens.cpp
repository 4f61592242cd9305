/*
 * Moves a transform through waypoints, evenly along their length before easing, and reports each
 * waypoint as it is passed. `Begin` builds the path, which `Show` and `Distance` need, so it has
 * to run before them. `_reported` counts the waypoints announced so far and is compared with the
 * path's own count on each `Show`.
 */
#include <optional>

#include "engine/tween/transform_properties.h"
#include "engine/tween/tween_state.h"

namespace nursery {
namespace {

class PathMotion final : public Motion {
public:
    PathMotion(Ref<Transform> target, Property<Transform, Vec3> position, std::vector<Vec3> points, PathType type)
        : _target(target), _position(position), _points(std::move(points)), _type(type) {}

    void Begin() override {
        // The target's place at the start becomes waypoint 0, so the caller's first point is
        // reported as 1. It also gives `Path` the one waypoint it must have when `points` is
        // empty.
        _points.insert(_points.begin(), _position.read(*_target));
        _path.emplace(_points, _type);
    }

    void Show(float share, TweenState& tween) override {
        _position.write(*_target, _path->PointAt(share));
        // The position is written first, so callbacks find the target already moved. A long step
        // may pass several waypoints: with 1 reported and 4 reached, 1, 2 and 3 are sent in turn,
        // unless the tween is halted in between.
        const int reached = _path->WaypointsReached(share);
        while (_reported < reached && !tween.IsHalted()) tween.Notify(tween.onWaypoint, _reported++);
        // Only a yoyo really goes back: an ease that bounces must not report a waypoint twice.
        while (tween.loopType == LoopType::Yoyo && _reported > reached && !tween.IsHalted()) {
            // Going back from 3 reached to 2 sends index 2, the waypoint just left behind.
            tween.Notify(tween.onWaypoint, --_reported);
        }
    }

    // Each new loop announces its waypoints from 0 again.
    void Rewind() override { _reported = 0; }
    float Distance() const override { return _path->Length(); }
    // `PointAt` stays on the last waypoint for shares above 1, so there is nothing further to
    // walk.
    bool CanOverrun() const override { return false; }

private:
    Ref<Transform> _target;
    Property<Transform, Vec3> _position;
    std::vector<Vec3> _points;
    PathType _type;
    std::optional<Path> _path;
    int _reported = 0;
};

Tween TweenPath(Ref<Transform> target, Property<Transform, Vec3> position, std::vector<Vec3> points, float seconds,
                PathType type) {
    auto motion = std::make_unique<PathMotion>(target, position, std::move(points), type);
    return Launch(std::move(motion), seconds, *target, target->object());
}

}  // namespace

Tween Tween::MoveAlong(Ref<Transform> target, std::vector<Vec3> points, float seconds, PathType type) {
    return TweenPath(target, properties::kPosition<Vec3>, std::move(points), seconds, type);
}

Tween Tween::MoveLocalAlong(Ref<Transform> target, std::vector<Vec3> points, float seconds, PathType type) {
    return TweenPath(target, properties::kLocalPosition<Vec3>, std::move(points), seconds, type);
}

std::vector<Vec3> Tween::PointsOf(const SceneObject& route) {
    std::vector<Vec3> points;
    // Takes direct children only, in their order, by `Position`, which is the property `MoveAlong`
    // writes.
    for (const Ref<SceneObject>& child : route.Children()) points.push_back(child->transform().Position());
    return points;
}

}  // namespace nursery
