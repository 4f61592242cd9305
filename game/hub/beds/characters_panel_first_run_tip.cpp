/*
 * Runs the first-visit lesson in two stages. A voice and a spotlight point to the switch; its
 * first press ends that stage and starts a finger that repeats the drag out of bed. The first baby
 * taken out after the finger has appeared ends the lesson.
 */
#include "game/hub/beds/characters_panel_first_run_tip.h"

#include "engine/render/camera.h"
#include "framework/services/audio/audio_controller.h"
#include "game/hub/beds/characters_panel.h"
#include "game/state/finger/gestures/moving.h"

namespace nursery::hub {

namespace {

constexpr float kFocusDelay = 0.1f;
constexpr float kDragHintDelay = 1;
constexpr float kDragSeconds = 1.5f;

}  // namespace

// Reads the preferences through a data object of its own, so it must run before the first baby is
// marked, which ends the newness.
void CharactersPanelFirstRunTip::Wake() {
    if (BabiesInBedData().IsNew()) return;
    SetEnabled(false);
    // To rest, where it lets itself go; else it stays over the house, drawn twice a frame to show nothing.
    _focus->Hide();
}

void CharactersPanelFirstRunTip::Start() {
    AudioController::PlayVoice(_audioTipClipName);
    Invoke(&CharactersPanelFirstRunTip::FocusOnSwitch, kFocusDelay);
    _switchButton->OnClick += Bind(this, &CharactersPanelFirstRunTip::Complete);
    CharactersPanelHolder::OnCharacterRemove += Bind(this, &CharactersPanelFirstRunTip::StopFingerDrag);
}

void CharactersPanelFirstRunTip::FocusOnSwitch() {
    _point->target->transform().SetPosition(_switchButton->Get<RectTransform>().ScreenRect().Center());
    _focus->Focus(*_point);
    _fingerSwitchButton->SetActive(true);
}

void CharactersPanelFirstRunTip::Complete() {
    _switchButton->OnClick -= Bind(this, &CharactersPanelFirstRunTip::Complete);
    // A press within the first 0.1 seconds comes before the spotlight; without this it would
    // appear after the stage is over.
    CancelAllInvokes();
    _focus->Hide();
    SetEnabled(false);
    _fingerSwitchButton->SetActive(false);
    StartRoutine(ShowFingerDrag());
}

Routine CharactersPanelFirstRunTip::ShowFingerDrag() {
    // The finger is in the world and its path on the screen, so it begins anew whenever camera or panel have moved.
    const Ref<Transform> from = DragPositions->Child(0).transform();
    while (true) {
        const Vec3 start = from->Position();
        const auto hasMoved = [from, start] { return from->Position() != start; };
        // The start must rest for half of the delay, 0.5 seconds, and lie in view. Otherwise the
        // loop takes its new place and waits again, so no hint plays while the panel slides.
        co_await Seconds(kDragHintDelay / 2);
        if (hasMoved() || !Camera::Main()->View().Contains(start)) continue;
        _isDragHintBegun = true;
        _fingerTutorial = std::make_unique<Quv_Tutorials::FingerTutorial>(
            Quv_Tutorials::Drag(Tween::PointsOf(*DragPositions), kDragSeconds).SetLoops(kForever));
        _fingerTutorial->Play();
        // The drag loops without end, so only a shift of its start takes it down and leads to a
        // new round.
        co_await Until(hasMoved);
        _fingerTutorial.reset();
    }
}

void CharactersPanelFirstRunTip::StopFingerDrag() {
    // A baby taken out before the first hint does not count: the subscription stays, and a later
    // one ends the lesson.
    if (!_isDragHintBegun) return;
    // Stops the loop first, which would otherwise build the finger again.
    StopAllRoutines();
    _fingerTutorial.reset();
    CharactersPanelHolder::OnCharacterRemove -= Bind(this, &CharactersPanelFirstRunTip::StopFingerDrag);
}

}  // namespace nursery::hub
