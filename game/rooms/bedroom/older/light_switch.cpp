/*
 * Plays the pull of the cord, then changes the light, the baby and the course of the visit. A
 * touch goes through Light, which locks the cord, to the Pull routine, which ends in ComeOn or
 * GoOut. CanClick and lightOn carry the state from one pull to the next.
 */
#include "game/rooms/bedroom/older/light_switch.h"

#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bedroom/older/bedroom_view.h"
#include "game/rooms/bedroom/slumber.h"
#include "game/rooms/bedroom/vivacity.h"
#include "game/state/clouds/cloud.h"
#include "game/state/record/progress.h"
#include "game/state/utils/my_utils.h"

namespace nursery::bedroom {
namespace {

constexpr float kSoftBreathing = 0.5f;
constexpr float kFallingAsleepSeconds = 2.5f;

}  // namespace

void lightSwitch::OnLight(bool on) {
    lightOn = on;
    look->Show(on, *objecctLight, objTorsher->Get<SortingGroup>());
}

void lightSwitch::Light() {
    if (!CanClick) return;
    if (Cloud::instance && Cloud::instance->IsShow()) OlderRoomView::HideCloud();
    AudioController::PlaySound("Click");
    // Cleared before the routine starts, so a second touch during the pull cannot start another.
    CanClick = false;
    StartRoutine(Pull());
}

Routine lightSwitch::Pull() {
    // Decided at the start of the pull; lightOn itself changes after both movements, in OnLight.
    const bool turnsOn = !lightOn;
    co_await look->Pull(turnsOn);
    co_await look->LetGo(turnsOn);
    if (turnsOn) {
        ComeOn();
    } else {
        GoOut();
    }
}

void lightSwitch::GoOut() {
    OnLight(false);
    // Set before the step is raised, so a listener that locks the cord again has the last word.
    CanClick = true;
    StartSlumber(kSoftBreathing);
    BedroomView::Baby().animMollo->SetClip("1_GoSleep");
    BedroomView::Baby().animMollo->QueueClip("1_Sleep", true);
    AddVivacityStep();
    if (!Progress::game().isChooseMenuMode) {
        BedroomView::OnCampaignNextStep().Raise();
        return;
    }
    const auto home = [] {
        EndSlumber();
        BedroomView::EndVisit(TasksNames::TG_Put_to_sleep);
    };
    MyUtils::StartTimer(kFallingAsleepSeconds, Bind(this, home));
}

void lightSwitch::ComeOn() {
    OnLight(true);
    CanClick = false;
    // Outside the night the light just comes back, and the cord stays locked until something sets
    // CanClick again.
    if (BedroomView::instance->season != Season::Night) return;
    BedroomView::OnCampaignNextStep().Raise();
    BedroomView::Baby().NextTypeAnim(MolloStan::FallsAsleep);
    AddVivacityStep();
}

}  // namespace nursery::bedroom
