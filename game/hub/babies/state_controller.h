#pragma once

#include "game/hub/paths/point.h"

namespace nursery::hub {

class Character;
class InteractionZone;

/// A baby's way of using one play place. The place does the work.
class BabyStateBase : public Component {
public:
    // Set by the scene.
    PointType _pointType = PointType::None;
    Ref<InteractionZone> _interactionZone;

    virtual void ApplyState(Character& character);
    virtual void ResetState(Character& character);
};

class PoolState final : public BabyStateBase {};
class SlideState final : public BabyStateBase {};
class ToysCubeBabyState final : public BabyStateBase {};
class WCState final : public BabyStateBase {};

/// Lifts the baby onto the seat, wherever along the sofa it is.
class SofaState final : public BabyStateBase {
public:
    void ApplyState(Character& character) override;
};

/// Starts a baby's play when it reaches a play place or is dropped on one, and ends it when the baby leaves.
class StateController final : public Component {
public:
    // Set by the scene.
    /// The first of a kind counts.
    std::vector<Ref<BabyStateBase>> _babyStateBases;

    Ref<BabyStateBase> currentState() const { return _currentState; }
    void ResetState();

private:
    void Start() override;
    void SetStateOnConpleteMove(const Point& point) { Enter(point._type); }
    void SetState(PointType pointType, Character& character);
    void Enter(PointType pointType);

    Ref<BabyStateBase> _currentState;
};

}  // namespace nursery::hub
