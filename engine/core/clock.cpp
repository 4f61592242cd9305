/*
 * Advances the scaled and unscaled clocks once a frame; NextFixedStep is then to be called until
 * it answers false, so that fixed time catches up with scaled time.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <utility>

namespace nursery {

void Time::SetScale(float scale) {
    s_scale = std::max(scale, 0.0f);
}

bool Time::HasReached(double now, double deadline) {
    constexpr double kRounding = 1e-5;
    return now + kRounding >= deadline;
}

void Time::BeginFrame(float realSeconds) {
    const bool isForgiven = std::exchange(s_isHitchForgiven, false) && s_unscaledDelta > 0;
    // With forgiveness the previous frame's length is the cap: after a 0.016 s frame, a 3 s load
    // counts as 0.016 s.
    s_unscaledDelta = std::clamp(realSeconds, 0.0f, isForgiven ? s_unscaledDelta : kLongestFrame);
    s_delta = s_unscaledDelta * s_scale;
    s_unscaledNow += s_unscaledDelta;
    s_now += s_delta;
    ++s_frame;
}

bool Time::NextFixedStep() {
    s_isInFixedStep = HasReached(s_now, s_fixedNow + kFixedStep);
    if (s_isInFixedStep) s_fixedNow += kFixedStep;
    return s_isInFixedStep;
}

}  // namespace nursery
