#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/event.h"
#include "game/hub/paths/walker.h"

namespace nursery::hub {

/// A way of getting up and walking off.
class WalkAnimations {
public:
    WalkAnimations(std::string up, std::string walk)
        : _standUpAnimation(std::move(up)), _walkAnimation(std::move(walk)) {}

    /// Played once before the walk; may be empty.
    const std::string& standUpAnimation() const { return _standUpAnimation; }
    const std::string& walkAnimation() const { return _walkAnimation; }

private:
    std::string _standUpAnimation;
    std::string _walkAnimation;
};

/// A baby's walker.
class BabyMovement final : public Walker {
public:
    /// The draw order of a baby on the floor.
    static constexpr int _idleOrder = 50;

    // Set by the scene.
    std::vector<WalkAnimations> _walkAnimations;

    Event<> OnStartMove;
    Event<Point&> OnCompleteMove;

    /// Takes that waypoint. With none, the next walk starts from wherever the baby is then.
    void SetStartPoint(Ref<Point> point);

    /// A baby that a room's zone or the bed panel holds does not walk.
    void IsOnInteractionZone(bool flag);

    /// Sets a baby down that no place has taken.
    void ContunueMove();

    /// Any idle clip, from anywhere in it, so that the babies do not move as one.
    void SetIdleAnimation();

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetStartPoint() override;
    bool MayWalk() const override { return !_isTochinteractionZone; }
    bool IsPlaying() const override;
    Routine SetOff() override;
    void Arrive(Point& target) override;
    void Rest() override;
    void PickedUp();

    /// The way of walking that the baby last set off with.
    std::optional<WalkAnimations> _currentWalkAnimation;
    bool _isTochinteractionZone = false;
};

}  // namespace nursery::hub
