/*
 * A tap starts both handles turning, and the end of the slower turn switches the water. `IsRotate`
 * is set in between, which makes further taps do nothing.
 */
#include "game/rooms/bathroom/washbasin.h"

#include <utility>

#include "engine/tween/tween.h"
#include "framework/services/audio/audio_controller.h"

namespace nursery::bathroom {
namespace {

constexpr float kOpenDegrees = -179.39f;
constexpr float kRightSeconds = 1;
constexpr float kLeftSeconds = 1.4f;

}  // namespace

void Washbasin::OnDisable() {
    if (ButoonOnWather) ButoonOnWather->onClick -= Bind(this, &Washbasin::OnBtnCraneClick);
}

void Washbasin::OnBtnCraneClick() {
    if (std::exchange(IsRotate, true)) return;
    AudioController::PlaySound("unscrew");
    // `IsWather` still holds the old state here, so running water turns the handles back to 0.
    const float angle = IsWather ? 0 : kOpenDegrees;
    Tween::Rotate(RightCrane, angle, kRightSeconds);
    // The left handle takes 1.4 seconds against 1, so both are at rest when the water changes.
    Tween::Rotate(LeftCrane, angle, kLeftSeconds).OnComplete(Bind(this, &Washbasin::SwitchWater));
}

void Washbasin::SwitchWater() {
    IsWather = !IsWather;
    IsRotate = false;
    Wather->SetActive(IsWather);
}

}  // namespace nursery::bathroom
