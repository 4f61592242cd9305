/*
 * Turns a single push into rocking, a filling indicator and, at rest, the next step of the
 * campaign. Letting go of a touch reaches Rock, which sets the swing and the indicator going. The
 * swing's rest event then brings control to ComeToRest, which asks the indicator whether the
 * cradle is done.
 */
#include "game/rooms/bedroom/older/cradle.h"

#include "engine/tween/tween.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bedroom/older/bedroom_view.h"
#include "game/rooms/bedroom/vivacity.h"
#include "game/state/clouds/cloud.h"
#include "game/state/utils/my_utils.h"

namespace nursery::bedroom {
namespace {

constexpr float kFillSeconds = 6;
constexpr float kFillPercent = 20;
constexpr float kStretchSeconds = 2.8f;
constexpr float kUprightSeconds = 0.2f;

void GrowSleepy() {
    BedroomView::Baby().NextTypeAnim(MolloStan::AfterHradle);
}

}  // namespace

void Cradle::Wake() {
    swing->OnCameToRest += Bind(this, &Cradle::ComeToRest);
    Show(false);
}

void Cradle::Show(bool show) {
    SetEnabled(show);
    collider->SetEnabled(show);
    if (show) Vivacity().Init(kFillSeconds, kFillPercent, false);
}

void Cradle::Hide() {
    GrowSleepy();
    SetEnabled(false);
    collider->SetEnabled(false);
    AudioController::Release(StreamGroup::FX);
    Tween::RotateLocal(transform(), 0, kUprightSeconds);
}

void Cradle::OnPointerUp(const PointerEvent& event) {
    secondPressPos = event.position;
    Rock();
}

void Cradle::Rock() {
    if (Cloud::instance && Cloud::instance->IsShow()) OlderRoomView::HideCloud();
    // Set by the first push and not cleared in this class, so a later release gets no further.
    if (std::exchange(OneClick, true)) return;
    one = false;
    BedroomView::Baby().animMollo->SetClip("1_Sipping");
    MyUtils::StartTimer(kStretchSeconds, Bind(this, [] { GrowSleepy(); }));
    // The baby's clip and the sleepy timer are already under way, so they run even when the swing
    // is not pushed.
    if (!Vivacity().IsContinue || swing->IsMoving()) return;
    Vivacity().Move(true);
    swing->Push();
}

void Cradle::ComeToRest() {
    // Filling stops with the swing. An indicator that can still continue leaves the cradle up and
    // the step unraised.
    Vivacity().Move(false);
    if (Vivacity().IsContinue) return;
    Show(false);
    GrowSleepy();
    BedroomView::OnCampaignNextStep().Raise();
}

}  // namespace nursery::bedroom
