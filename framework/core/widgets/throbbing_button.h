#pragma once

#include "engine/core/event.h"
#include "engine/input/handlers.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace nursery {

/// Wobbles its object every few seconds to draw the eye, whatever the time scale.
class ThrobbingButton final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    void Punch();

    Tween _sequence;
    Tween _scaleTween;
};

/// A button that breathes, between scales 0.7 and 0.75, while it is the chosen one of a `ToggleAnimation`.
class ThrobbingButton_v1 final : public Component, public IPointerClickHandler {
public:
    static inline Event<ThrobbingButton_v1&> OnClick;

    void StartAnimation() { StartRoutine(Throbbing()); }
    /// The breath under way runs to its end.
    void StopAnimation() { StopAllRoutines(); }

    void OnPointerClick(const PointerEvent&) override { OnClick.Raise(*this); }

private:
    Routine Throbbing();
};

/// Lets the `ThrobbingButton_v1` that was clicked last throb. A second click on it stills it.
class ToggleAnimation final : public Component {
public:
    /// Throbs from the start. May be empty.
    Ref<ThrobbingButton_v1> _firstActiveToggle;

    void Init();
    void ResetAnimation(ThrobbingButton_v1& button);

private:
    void Start() override { Init(); }
    void OnEnable() override { ThrobbingButton_v1::OnClick += Bind(this, &ToggleAnimation::ResetAnimation); }
    void OnDisable() override { ThrobbingButton_v1::OnClick -= Bind(this, &ToggleAnimation::ResetAnimation); }

    Ref<ThrobbingButton_v1> _previousButton;
};

}  // namespace nursery
