#pragma once

#include "game/hub/paths/point.h"

namespace nursery::hub {

/// Makes a baby idle and walk by turns.
class CharacterBehavior final : public Component {
public:
    // Set by the scene. Seconds of idling between walks.
    float _minStateTime = 15;
    float _maxStateTime = 40;

    /// Mostly idles first, and sometimes walks at once.
    void SetRandomBehavor();

    /// Walks after a while.
    void MakePause();

    /// Calls off that walk.
    void Reset() { _switchStateCoroutine.Stop(); }

private:
    void Start() override;
    void SetNextMovement(const Point& reached);
    Routine WaitAndWalk();

    RoutineHandle _switchStateCoroutine;
};

}  // namespace nursery::hub
