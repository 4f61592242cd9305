#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace nursery {

/// Rests, swells twice like a heartbeat, and rests again, for as long as it is enabled.
class Pulsing final : public Component {
public:
    /// Of each of the four steps of a pulse.
    float _duration = 0.3f;
    /// Added to the scale.
    float _strength = 0.1f;
    /// The rest before each pulse.
    float _delay = 1;
    /// What `_strength` is added to; with a negative z, the object's own scale.
    Vec3 _startCustomScale{-1};

    Event<> OnStartPulsation;
    Event<> OnStepCompletePulsation;

    /// Leaves the scale as it is.
    void Stop() { _sequence.Kill(); }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    Tween _sequence;
};

}  // namespace nursery
