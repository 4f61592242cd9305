#pragma once

#include <string>

#include "engine/core/event.h"
#include "game/hub/paths/walker.h"

namespace nursery::hub {

struct WalkAnimations {
    /// Played once before the walk; may be empty.
    std::string standUpAnimation;
    std::string walkAnimation;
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

    bool _isTochinteractionZone = false;
};

}  // namespace nursery::hub
