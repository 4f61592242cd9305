#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace nursery {

/// Draws the eye to a button while it is shown: three pulses and a rest, over and over, also in a pause.
class ButtonPulsationAnimation final : public Component {
public:
    // Set by the scene.
    float _targetScale = 1.2f;
    /// Seconds to swell, and to shrink again.
    float _durationPulsation = 0.25f;
    /// Seconds of rest.
    float _durationDelay = 2;

private:
    void OnEnable() override;
    void OnDisable() override { _animSequence.Kill(); }

    Tween _animSequence;
};

}  // namespace nursery
