/*
 * Decides when the rating dialogue may appear, shows it and acts on the answer. `ShowDialogue`
 * checks the conditions and `SetDialogueState` switches the dialogue on or off, either as a panel
 * kept across scenes or as a mere state for a dialogue in its own scene. Events from the stars and
 * buttons then lead to `OnReviewCompleted`, which hides the dialogue and tells the listeners.
 * Everything shared sits in one `RateMeState`, whose counts come from the preferences and limit
 * later invitations.
 */
#include "framework/services/rate_me/rate_me_module.h"

#include "engine/core/clock.h"
#include "engine/core/immortal.h"
#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "framework/core/agents/templates.h"
#include "framework/core/review/in_app_review.h"
#include "framework/core/timing/delayed_call_handler.h"
#include "framework/core/timing/next_frame_call.h"
#include "framework/services/audio/audio_controller.h"
#include "framework/services/rate_me/rate_me_components.h"

namespace nursery {

namespace {

constexpr float kAutoReviewDelay = 1;

struct RateMeState {
    // Subscribing here ties the handlers to the life of the state: they are connected once, when
    // it is built.
    RateMeState() {
        RateButtonScript::OnRateClicked() += &RateMeModule::OnRateButtonClicked;
        CloseButton::OnClose() += &RateMeModule::OnDialogClosed;
        StarScript::OnStarClicked() += &RateMeModule::OnRateStarClicked;
    }

    int countOfCloseDialog = Preferences::GetInt(RateMeModule::prefCloseCountKey);
    int countOfNegativeReview = Preferences::GetInt(RateMeModule::prefNegativeCountKey);
    int countOfPositiveReview = Preferences::GetInt(RateMeModule::prefPositiveCountKey);
    float dialogInterval = 60;
    // Holds the time until which the dialogue must wait, not the moment it was last seen. Zero
    // lets the first one through at once.
    double lastDialogTime = 0;
    RateMeModule::DialogState dialogState = RateMeModule::DialogState::Hide;
    PlayingSound activeSound;
    RoutineHandle delayToAutoReciew;
    Ref<SceneObject> rate_me_panel;
    Event<bool> onCloseDialogue;
};

RateMeState& State() {
    return Immortal<RateMeState>();
}

void HideDialogue() {
    using enum RateMeModule::DialogState;
    // The old state decides what follows: hiding a hidden dialogue doesn't prolong the wait, and
    // the panel is switched off just where it was the one shown.
    const auto shown = std::exchange(State().dialogState, Hide);
    // Hidden at 100 with an interval of 60, it may return after 160. `SetInterval` therefore
    // affects the next hiding, not a wait already begun.
    if (shown != Hide) State().lastDialogTime = Time::Now() + State().dialogInterval;
    RateMeModule::PlaySound(false);
    if (shown == ShowPrefabOnly && State().rate_me_panel) State().rate_me_panel->SetActive(false);
}

}  // namespace

Event<bool>& RateMeModule::OnCloseDialogue() {
    return State().onCloseDialogue;
}

bool RateMeModule::ShowDialogue(bool show, bool ignoreInternalDelay, bool load_scene) {
    if (!show) return SetDialogueState(DialogState::Hide);
    // `ignoreInternalDelay` skips the whole of `CanShow`, so the connection and the count limits
    // go unchecked too.
    if (!ignoreInternalDelay && !CanShow(Time::Now())) return false;
    return SetDialogueState(load_scene ? DialogState::ShowWithScene : DialogState::ShowPrefabOnly);
}

bool RateMeModule::SetDialogueState(DialogState state) {
    // Off mobile the state stays `Hide`, so the handlers below return early and the close button
    // leads to the first scene.
    if (!Device::Current().IsMobile()) return false;
    if (state == DialogState::Hide) {
        HideDialogue();
        return false;
    }
    // Drops the answer from the last time; otherwise closing without a star could count as a
    // positive rating.
    positive = false;
    if (state == DialogState::ShowPrefabOnly) {
        LoadPrefab();
        // A failed load returns before the state changes, so `IsVisible` doesn't report a panel
        // that isn't there.
        if (!State().rate_me_panel) return false;
        State().rate_me_panel->SetActive(true);
    }
    State().dialogState = state;
    return true;
}

bool RateMeModule::IsVisible() {
    return State().dialogState != DialogState::Hide;
}

bool RateMeModule::CanShow(double time) {
    return IsOnline() && time > State().lastDialogTime && IsValidEvaluation();
}

bool RateMeModule::IsValidEvaluation() {
    // One positive rating ends the invitations for good; refusals and closings do so once they
    // reach their limits.
    return State().countOfPositiveReview <= 0 && State().countOfNegativeReview < blockDialogAfterNegativeReviewLimit &&
           State().countOfCloseDialog < blockDialogAfterCloseLimit;
}

bool RateMeModule::IsOnline() {
    return Device::Current().IsOnline();
}

void RateMeModule::SetInterval(float delay) {
    State().dialogInterval = delay;
}

void RateMeModule::LoadPrefab() {
    if (State().rate_me_panel) return;
    const Template fill = Templates::Find(kPrefabPath);
    if (!fill) return Log::Error("RateMeCanvas prefab not found in Resources/RateMeModuleRes/ directory.");
    State().rate_me_panel = Instantiate("RateMeCanvas", [&](SceneObject& panel) {
        // Filled while inactive, so the components' `OnEnable`, with its fade and voice, waits
        // until the dialogue is really shown.
        panel.SetActive(false);
        fill(panel);
    });
    State().rate_me_panel->KeepAcrossScenes();
}

void RateMeModule::PlaySound(bool play) {
    // Stops the last invitation first, so two never overlap. With `play` false nothing more
    // happens.
    State().activeSound.Stop();
    if (const AudioClipPtr clip = play ? GetLocalisedAudio() : nullptr) {
        State().activeSound = AudioController::PlaySound(clip, StreamGroup::VOICE);
    }
}

void RateMeModule::RateApplication() {
    InAppReview::Launch();
}

void RateMeModule::SaveCountForKey(std::string_view key, int value) {
    Preferences::SetInt(key, value);
    NextFrameCall::SavePrefs();
}

void RateMeModule::OnRateStarClicked(bool isPositive, float /*x*/) {
    if (!IsVisible()) return;
    positive = isPositive;
    // Each press cancels the pending confirmation. A positive star followed half a second later by
    // a negative one sends nothing, and the player must use a button.
    State().delayToAutoReciew.Stop();
    if (positive)
        State().delayToAutoReciew =
            DelayedCallHandler::Invoke(&OnRateButtonClicked, kAutoReviewDelay, /*realtime=*/true);
}

void RateMeModule::OnRateButtonClicked() {
    if (!IsVisible()) return;
    // Ends the pending automatic call, so a press on the button isn't counted a second time when
    // the delay runs out.
    std::exchange(State().delayToAutoReciew, {}).Stop();
    if (positive) {
        SaveCountForKey(prefPositiveCountKey, ++State().countOfPositiveReview);
        // The dialogue stays up until the review calls back; a negative answer completes at once.
        InAppReview::Launch(&OnReviewCompleted);
    } else {
        SaveCountForKey(prefNegativeCountKey, ++State().countOfNegativeReview);
        OnReviewCompleted();
    }
}

void RateMeModule::OnDialogClosed() {
    if (!IsVisible()) return;
    // A positive star followed by closing counts as a rating. Closing after a negative star, or
    // without one, adds to the closings.
    if (positive) return OnRateButtonClicked();
    SaveCountForKey(prefCloseCountKey, ++State().countOfCloseDialog);
    OnReviewCompleted();
}

void RateMeModule::OnReviewCompleted() {
    // Hidden before the event, so listeners already find `IsVisible` false. Hiding leaves
    // `positive` untouched, and the event can still report it.
    SetDialogueState(DialogState::Hide);
    OnCloseDialogue().Raise(positive);
}

}  // namespace nursery
