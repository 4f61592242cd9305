/*
 * Takes a patch from unseen to spread to rinsed, and tells its listeners about the last two.
 * `_isVisible` decides which tool acts on it.
 */
#include "game/rooms/bathroom/washing/foam.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "game/rooms/bathroom/washing/wash_gauge.h"

namespace nursery::bathroom {
namespace {

/// A patch fades over the last so many seconds of its rinse.
constexpr float kFadeSeconds = 0.8f;

}  // namespace

void foam::SetVisible(bool isVisible) {
    _isVisible = isVisible;
    sprite->color = isVisible ? Color() : _fadedColor;
}

void foam::SpreadFoam() {
    SetVisible(true);
    OnFoamSpreaded.Raise(*this);
}

void foam::Hide() {
    object().SetActive(false);
    WashGauge::Hide();
}

void foam::Wash() {
    // Water over a patch that is not yet spread uses up none of its time and adds nothing to the
    // gauge.
    if (!_isVisible) return;
    timeHide -= Time::Delta();
    // One second of rinsing adds 1/36 in all, so 36 patches fill the bar.
    WashGauge::Add(Time::Delta() / (_timeHide * kPatches));
    // The alpha stays at 1 until 0.8 seconds are left. At 0.4 seconds it is 0.5.
    sprite->SetAlpha(std::clamp(timeHide / kFadeSeconds, 0.0f, 1.0f));
    if (timeHide > 0) return;
    _isVisible = false;
    object().SetActive(false);
    OnFoamWashed.Raise();
}

void BodyWashingMinigamePerson::HideFoam() {
    for (const auto& patch : _foamOnBody) patch->Hide();
}

}  // namespace nursery::bathroom
