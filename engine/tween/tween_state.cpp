/*
 * Runs the clock of a single tween. `Advance` uses up the delay and hands the rest to `PlayTo`,
 * which starts the tween, ends every loop the time has passed and shows the point reached in the
 * current one. Callbacks may pause or kill the tween at each step, so `IsHalted` is asked again
 * before going on. `Complete` takes the same path with a huge time, while `ScrubBackTo` moves the
 * clock back silently.
 */
#include "engine/tween/tween_state.h"

#include <limits>
#include <utility>

namespace nursery {
namespace {

// A lifetime that was never set differs from one that has ended; otherwise a plain timer, which
// has no target, would count as lost from the start.
Purpose BondTo(Lifetime lifetime) {
    if (lifetime.IsEmpty()) return Purpose::Unknown;
    return lifetime.IsAlive() ? Purpose::Kept : Purpose::Lost;
}

}  // namespace

bool TweenState::IsStranded() const {
    return BondTo(target) == Purpose::Lost || BondTo(owner) == Purpose::Lost || motion->IsStranded();
}

// Losing the target, the owner or the motion is fatal alone, so it is tested first. Callbacks only
// enter the maximum, which relies on the order of the values in `Purpose`.
Purpose TweenState::purpose() const {
    if (IsStranded()) return Purpose::Lost;
    return std::max({BondTo(target), BondTo(owner), motion->purpose(), PurposeOf(onStart), PurposeOf(onUpdate),
                     PurposeOf(onLoop), PurposeOf(onComplete)});
}

// An endless count on a tween of no length is not endless: `LoopsDoneBy` gives it one loop, so it
// can finish.
bool TweenState::IsEndless() const {
    return loops < 0 && duration > kRoundingSlack;
}

void TweenState::Advance(float seconds) {
    // A frame in which no time passes changes nothing, but a tween of no length needs none to
    // finish and goes on.
    if (seconds <= 0 && duration > 0) return;
    const float waited = std::min(delay, seconds);
    delay -= waited;
    // Time left over from the delay is played at once: with a delay of 0.5 and a step of 0.7, the
    // tween starts 0.2 in.
    if (delay <= kRoundingSlack) PlayTo(_elapsed + seconds - waited);
}

void TweenState::PlayTo(double time) {
    if (!std::exchange(_isUnderWay, true)) Notify(onStart);
    if (!IsHalted() && !_hasStartValues) ReadStartValues();
    while (!IsHalted() && _completedLoops < LoopsDoneBy(time)) EndLoop();
    // After the last loop this leaves `_elapsed` at the exact end set by `EndLoop`, not at the
    // overshoot or the huge time from `Complete`.
    if (IsHalted()) return;
    _elapsed = time;
    ShowElapsed();
    if (!IsHalted()) Notify(onUpdate);
}

void TweenState::ReadStartValues() {
    _hasStartValues = true;
    motion->Begin();
    // Until here `duration` holds a speed: a distance of 300 at 150 becomes 2 seconds. It must
    // follow `Begin` and happen once, or a duration would be taken for a speed.
    if (isSpeedBased && !isNested && duration > 0) duration = motion->Distance() / duration;
}

int TweenState::LoopsDoneBy(double time) const {
    if (duration <= kRoundingSlack) return std::max(loops, 1);
    const double done = (time + kRoundingSlack) / duration;
    // The cap comes before the cast because the time `Complete` passes is too large for an int.
    return static_cast<int>(loops < 0 ? done : std::min<double>(done, loops));
}

void TweenState::EndLoop() {
    const bool isLast = !IsEndless() && _completedLoops + 1 >= loops;
    _elapsed = static_cast<double>(duration) * (_completedLoops + 1);
    Show(_completedLoops, 1);
    // `PlayTo` returns early once the tween is complete, so the last update is sent from here.
    if (isLast && !IsHalted()) Notify(onUpdate);
    if (IsHalted()) return;

    _isComplete = isLast;
    if (!isLast && loopType != LoopType::Yoyo) motion->Rewind();
    Notify(onLoop, ++_completedLoops);
    // `_isComplete` already makes `IsHalted` true after the last loop, so only a kill from
    // `onLoop` is looked for.
    if (!isLast || _isKilled) return;
    Notify(onComplete);
    if (!isKeptWhenComplete && !isNested) Kill();
}

void TweenState::ShowElapsed() {
    const double share = duration > 0 ? _elapsed / duration - _completedLoops : 0;
    Show(_completedLoops, static_cast<float>(share));
}

// A yoyo's loop 1 at share 0.25 shows 0.75. An incremental loop 2 at an eased 0.5 shows 2.5 where
// the motion can overrun.
void TweenState::Show(int loop, float share) {
    const bool isBackwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    const int headStart = loopType == LoopType::Incremental && motion->CanOverrun() ? loop : 0;
    motion->Show(static_cast<float>(headStart) + Eased(ease, isBackwards ? 1 - share : share), *this);
}

void TweenState::ScrubBackTo(double time) {
    _isComplete = false;
    _isUnderWay = time > 0;
    _elapsed = std::max(time, 0.0);
    // Held to the last loop, so the very end is its share 1: two loops of 1 second at time 2 give
    // loop 1, not a third.
    _completedLoops = _isUnderWay ? std::min(LoopsDoneBy(time), std::max(loops, 1) - 1) : 0;
    _isScrubbing = true;
    if (_hasStartValues) ShowElapsed();
    _isScrubbing = false;
    if (!_isUnderWay) motion->Rewind();
}

void TweenState::Complete() {
    // `_isCompleting` stops a callback that calls `Complete` from starting the run to the end
    // again.
    if (IsEndless() || _isComplete || std::exchange(_isCompleting, true)) return;
    _isPaused = false;
    PlayTo(std::numeric_limits<float>::max());
    _isCompleting = false;
}

void TweenState::Kill() {
    if (!std::exchange(_isKilled, true)) Notify(onKill);
}

void TweenState::Pause() {
    if (IsHalted()) return;
    _isPaused = true;
    Notify(onPause);
}

}  // namespace nursery
