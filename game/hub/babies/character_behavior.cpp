/*
 * Keeps at most one walk pending for a baby, in `_switchStateCoroutine`. Arrivals at some
 * waypoints start a new wait, and a drag calls it off.
 */
#include "game/hub/babies/character_behavior.h"

#include <array>

#include "engine/core/random.h"
#include "game/hub/babies/character.h"

namespace nursery::hub {

namespace {

/// The waypoints that a baby leaves by itself.
constexpr std::array _pointTypes{PointType::ToysCube, PointType::Boll, PointType::None};
constexpr int kOneWalkIn = 5;

}  // namespace

void CharacterBehavior::Start() {
    Get<BabyMovement>().OnCompleteMove += Bind(this, &CharacterBehavior::SetNextMovement);
    Get<CharacterDrag>().OnDragBegin += Bind(this, &CharacterBehavior::Reset);
}

void CharacterBehavior::SetRandomBehavor() {
    // With 5, a draw of 4 walks at once and 0 to 3 idle first.
    if (Random::Range(0, kOneWalkIn) == kOneWalkIn - 1) {
        Get<BabyMovement>().MoveToRandomPoint();
    } else {
        Get<BabyMovement>().SetIdleAnimation();
        MakePause();
    }
}

void CharacterBehavior::SetNextMovement(const Point& reached) {
    // At other waypoint types, or while a state is active, no wait starts here.
    if (!Get<StateController>().currentState() && std::ranges::count(_pointTypes, reached._type) > 0) MakePause();
}

void CharacterBehavior::MakePause() {
    // Without this an earlier wait would run on and set off a second walk.
    Reset();
    _switchStateCoroutine = StartRoutine(WaitAndWalk());
}

Routine CharacterBehavior::WaitAndWalk() {
    co_await Seconds(Random::Range(_minStateTime, _maxStateTime));
    Get<BabyMovement>().MoveToRandomPoint();
}

}  // namespace nursery::hub
