/*
 * Moves a value toward its target by speed times frame time, and reports each position. Numbers
 * and points share one Vec3 path, a number using just x. The setters have to be called before Run,
 * which copies the motion into Play; that routine then calls Step once a frame until it returns
 * false, and raises the completion event after the last loop.
 */
#include "framework/core/timing/do_smooth_instruction.h"

#include <utility>

#include "engine/core/clock.h"

namespace nursery {

namespace {

constexpr float kArrivalDistance = 1e-5f;

}  // namespace

DoSmoothInstruction::DoSmoothInstruction(float current, float target, float duration, Callback<float> onChange)
    : DoSmoothInstruction(Vec3(current, 0, 0), Vec3(target, 0, 0), duration, nullptr) {
    likeVector = false;
    changeFloat = std::move(onChange);
}

// Without a positive duration the motion starts on its target at speed 0, so the first Step
// reports the target and has arrived.
DoSmoothInstruction::DoSmoothInstruction(Vec3 current, Vec3 target, float duration, Callback<Vec3> onChange)
    : startValue(current),
      current(duration > 0 ? current : target),
      target(target),
      multiplier(duration > 0 ? Utils::CalcMultiplier(current, target, duration) : 0),
      likeVector(duration > 0),
      changeVector(std::move(onChange)) {}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(Action action) {
    complete += std::move(action);
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool isUnscaled) {
    unscaledTime = isUnscaled;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetLoop(int loopCount, bool likeYoyo) {
    // Stores the runs still to come after the first: 3 becomes 2, while a negative count is kept
    // and never runs down.
    this->loopCount = loopCount > 0 ? loopCount - 1 : loopCount;
    this->likeYoyo = likeYoyo;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::From() {
    std::swap(current, target);
    return *this;
}

Routine DoSmoothInstruction::Play(DoSmoothInstruction motion) {
    while (motion.Step()) co_await NextFrame();
    motion.complete.Raise();
}

bool DoSmoothInstruction::Step() {
    // From 0 to 10 in 2 s the multiplier is 5, so a frame of 0.1 s allows a move of 0.5.
    const float allowance = (unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * multiplier;
    if (likeVector) {
        current = MoveTowards(current, target, allowance);
    } else {
        current.x = MoveTowards(current.x, target.x, allowance);
    }
    // Snapping makes the exact comparison below succeed despite rounding, and lets the last report
    // carry the target itself.
    if (glm::distance(current, target) < kArrivalDistance) current = target;
    changeFloat(current.x);
    changeVector(current);
    if (current != target) return true;
    if (loopCount == 0) return false;

    if (likeYoyo) {
        // After a run from 0 to 1, the start becomes 1 and the target 0, so the next run goes
        // back.
        target = std::exchange(startValue, current);
    } else {
        current = startValue;
    }
    if (loopCount > 0) --loopCount;
    return true;
}

}  // namespace nursery
