/*
 * Builds waits and tells whether one is over in the phase asked about, judging a deadline by the
 * clock it was taken from.
 */
#include "engine/core/wait.h"

#include "engine/core/clock.h"

namespace nursery {

Wait::Wait() : _frame(Time::FrameCount()) {}

bool Wait::IsOver(RoutinePhase phase) const {
    if (phase != _phase) return false;
    if (phase != RoutinePhase::AfterUpdate) return true;
    if (_condition) return _condition();
    // The frame test makes even `Seconds(0)` last a frame: made in frame 7, it is over in frame 8
    // at the earliest.
    return Time::FrameCount() > _frame && Time::HasReached(_isUnscaled ? Time::UnscaledNow() : Time::Now(), _deadline);
}

Wait Seconds(float seconds) {
    Wait wait;
    wait._deadline = Time::Now() + seconds;
    return wait;
}

Wait RealSeconds(float seconds) {
    Wait wait;
    wait._deadline = Time::UnscaledNow() + seconds;
    wait._isUnscaled = true;
    return wait;
}

Wait EndOfFrame() {
    Wait wait;
    wait._phase = RoutinePhase::EndOfFrame;
    return wait;
}

Wait FixedStep() {
    Wait wait;
    wait._phase = RoutinePhase::AfterFixedStep;
    return wait;
}

}  // namespace nursery
