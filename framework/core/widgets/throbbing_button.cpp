/*
 * Animates buttons in two ways: a punch repeated by a tween sequence, and a breath driven by a
 * routine. ToggleAnimation remembers the last button it started, so that the next click can stop
 * it.
 */
#include "framework/core/widgets/throbbing_button.h"

namespace nursery {

namespace {

constexpr Vec2 kPunch{0.2f, 0.12f};
constexpr float kPunchSeconds = 1.5f;
constexpr int kPunchVibrato = 5;
constexpr float kPunchPeriod = 3;

constexpr float kInhaledScale = 0.75f;
constexpr float kExhaledScale = 0.7f;
constexpr float kHalfBreathSeconds = 0.4f;

}  // namespace

void ThrobbingButton::OnEnable() {
    _sequence = Tween::Sequence()
                    .AppendCallback(Bind(this, &ThrobbingButton::Punch))
                    .AppendInterval(kPunchPeriod)
                    .Loops(kForever)
                    .Unscaled()
                    .OwnedBy(this);
}

void ThrobbingButton::OnDisable() {
    _sequence.Kill();
    // The sequence only calls Punch and does not contain its tween, so a wobble under way has to
    // be killed separately.
    _scaleTween.Kill();
}

void ThrobbingButton::Punch() {
    _scaleTween = Tween::PunchScale(transform(), kPunch, kPunchSeconds, kPunchVibrato).Unscaled();
}

Routine ThrobbingButton_v1::Throbbing() {
    const Action exhale = Bind(this, [this] { Tween::Scale(transform(), kExhaledScale, kHalfBreathSeconds); });
    while (true) {
        Tween::Scale(transform(), kInhaledScale, kHalfBreathSeconds).OnComplete(exhale);
        // Two halves of 0.4 s: the next breath starts after 0.8 s, when the exhale is due to end.
        co_await Seconds(2 * kHalfBreathSeconds);
    }
}

void ToggleAnimation::Init() {
    if (!_firstActiveToggle) return;
    _firstActiveToggle->StartAnimation();
    _previousButton = _firstActiveToggle;
}

void ToggleAnimation::ResetAnimation(ThrobbingButton_v1& button) {
    // Start comes before stop: on a second click both are the same button, and the stop ends the
    // routine just started.
    button.StartAnimation();
    if (_previousButton) _previousButton->StopAnimation();
    _previousButton = button;
}

}  // namespace nursery
