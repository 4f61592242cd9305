/*
 * Builds one endless sequence on enabling: a delay, then a pulse of scale steps that raises the
 * events.
 */
#include "framework/core/widgets/pulsing.h"

namespace nursery {

namespace {

// Must be even for the yoyo to end at its starting scale: from 1 by default to 1.1, 1, 1.1, 1.
constexpr int kStepsInPulse = 4;

}  // namespace

void Pulsing::OnEnable() {
    const Vec2 startScale = _startCustomScale.z >= 0 ? Vec2(_startCustomScale) : transform().LocalScale();
    const Tween pulse = Tween::Scale(transform(), startScale + _strength, _duration)
                            .Yoyo(kStepsInPulse)
                            .OnStart(Bind(this, [this] { OnStartPulsation.Raise(); }))
                            .OnLoop(Bind(this, [this] { OnStepCompletePulsation.Raise(); }));
    _sequence = Tween::Sequence().AppendInterval(_delay).Append(pulse).Loops(kForever).OwnedBy(this);
}

}  // namespace nursery
