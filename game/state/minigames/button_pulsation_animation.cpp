/*
 * Starts an endless pulse each time the button is enabled.
 */
#include "game/state/minigames/button_pulsation_animation.h"

namespace nursery {
namespace {

constexpr int kPulses = 3;

}  // namespace

void ButtonPulsationAnimation::OnEnable() {
    // Three pulses are six runs, out and back, so the scale ends where it began; at 0.25 seconds
    // each, they take 1.5 seconds before the rest.
    _animSequence = Tween::Sequence()
                        .Append(Tween::Scale(transform(), _targetScale, _durationPulsation).Yoyo(2 * kPulses))
                        .AppendInterval(_durationDelay)
                        .Loops(kForever)
                        .Unscaled();
}

}  // namespace nursery
