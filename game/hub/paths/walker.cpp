/*
 * Turns a wish to walk into a path and follows it in a routine, one tween for each waypoint.
 * `_startPoint` changes only on a successful arrival, and the next search begins from it. When no
 * path is found the walker rests instead, and the derived class decides when to try again.
 */
#include "game/hub/paths/walker.h"

#include "game/hub/paths/pathfinder.h"

namespace nursery::hub {

void Walker::MoveToRandomPoint() {
    if (!MayWalk()) return;
    if (!_startPoint) SetStartPoint();
    ChangeTarget();
    Walk();
}

void Walker::MoveToTargetPoint(Point& target) {
    if (!MayWalk() || IsPlaying()) return;
    if (!_startPoint) SetStartPoint();
    _targetPoint = target;
    Walk();
}

void Walker::ResetAllVariables() {
    ResetMoveTween();
    // The handle is emptied before the stop, because ChangeDirection comes here from inside the
    // walk itself and then fills the handle with a new one.
    std::exchange(_walkCoroutine, {}).Stop();
}

void Walker::StartOffTheGraph(float depth) {
    Point& nearest = PointsContainer::GetNearestPoint(transform().Position());
    // Only the height is taken from the waypoint: a walker at (4, 7) whose nearest point is (6, 2)
    // is moved to (4, 2).
    const Vec2 place(transform().Position().x, nearest.position.y);
    transform().SetPosition(Vec3(place, depth));
    _offGraphPoint = std::make_unique<Point>(place, nearest);
    _startPoint = *_offGraphPoint;
}

void Walker::ChangeTarget() {
    _targetPoint = PointsContainer::GetRandonPointExept({_startPoint, _targetPoint});
}

void Walker::ChangeDirection() {
    ResetAllVariables();
    if (!IsPlaying()) MoveToRandomPoint();
}

void Walker::Walk() {
    if (_walkCoroutine.IsRunning()) return;
    if (auto path = Pathfinder::CalculatePath(*_startPoint, *_targetPoint)) {
        // The routine gets its own path and target, as `_targetPoint` may be set anew while it
        // runs.
        _walkCoroutine = StartRoutine(MoveTo(std::move(*path), _targetPoint));
    } else {
        Rest();
    }
}

Routine Walker::MoveTo(Points path, Ref<Point> target) {
    _startPoint->SetBuisy(false);
    co_await SetOff();
    for (const auto& point : path) {
        const Vec3 from = transform().Position();
        transform().SetLocalRotation(0);
        transform().SetYaw(point->position.x > from.x ? 0 : kFacingLeft);
        // The time grows with the distance, which keeps the pace even: 3 units at 0.7 take 2.1
        // seconds.
        _moveTween = Tween::Move(transform(), point->position, glm::distance(from, point->position) * _speed).Linear();
        co_await _moveTween;
    }
    // Looked at only on arrival, since another may have taken the place during the walk.
    if (target->isBuisy()) {
        ChangeDirection();
        co_return;
    }
    _startPoint = target;
    Arrive(*target);
    target->SetBuisy(true);
}

}  // namespace nursery::hub
