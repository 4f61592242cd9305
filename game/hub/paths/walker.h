#pragma once

#include <memory>

#include "engine/animation/skeleton.h"
#include "engine/tween/tween.h"
#include "game/hub/paths/point.h"

namespace nursery::hub {

/// The turn about the upright axis that makes a figure face left.
inline constexpr float kFacingLeft = 180;

/// What the babies and the nanny share: walking from waypoint to waypoint at an even pace.
class Walker : public Component {
public:
    // Set by the scene.
    Ref<Skeleton> _skeletonAnimation;
    /// Seconds for one unit.
    float _speed = 0.7f;

    /// The waypoint that it stands on or last left.
    Ref<Point> startPoint() const { return _startPoint; }
    void SetTargetPoint(Point& point) { _targetPoint = point; }

    /// These do not interrupt a walk under way.
    void MoveToRandomPoint();
    void MoveToTargetPoint(Point& target);

    void ResetMoveTween() { _moveTween.Kill(); }

    /// Stops walking on the spot.
    void ResetAllVariables();

protected:
    /// Moves level with the nearest waypoint, at that depth, and starts the next walk from there.
    void StartOffTheGraph(float depth);

    Ref<Point> _startPoint;

private:
    virtual void SetStartPoint() = 0;
    virtual bool MayWalk() const { return true; }
    virtual bool IsPlaying() const { return false; }

    /// Sets the walking clip, and takes as long as getting up does.
    virtual Routine SetOff() = 0;

    /// At a free target, which is the start point by now.
    virtual void Arrive(Point& target) = 0;

    /// Idles, and walks again later.
    virtual void Rest() = 0;

    void ChangeTarget();
    void ChangeDirection();
    void Walk();
    Routine MoveTo(Points path, Ref<Point> target);

    Ref<Point> _targetPoint;
    std::unique_ptr<Point> _offGraphPoint;
    RoutineHandle _walkCoroutine;
    Tween _moveTween;
};

}  // namespace nursery::hub
