#include "framework/core/scenes/scene_transitions.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/scene/awaiting.h"
#include "engine/scene/scene.h"
#include "framework/core/fade/service_fade.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/messages/warning_panel.h"
#include "framework/core/scenes/scene_loader_base.h"

namespace nursery {

namespace {

constexpr float kFirstProgress = 0.01f;
constexpr float kMainProgressShift = 0.05f;
/// Via the empty scene, the unload is the first half of the progress and the load the second.
constexpr float kHalf = 0.5f;
constexpr float kViaEmptyProgressShift = 0.6f;

}  // namespace

TransitionHandler& SceneTransition::AllowSceneActivation(bool allow) {
    if (operation) operation->allowActivation = allow;
    return TransitionHandler::AllowSceneActivation(allow);
}

Routine SceneTransition::LoadTarget(float progressScale, float progressShift) {
    const double startTime = Time::UnscaledNow();
    if (handle_loadables) {
        Routine loadables = SceneLoaderBase::LoadResourcesAction();
        if (loadables.HasEnded()) co_await NextFrame();
        co_await std::move(loadables);
    }
    if (!BeginLoad()) co_return;

    // The progress comes before the least duration: sound is refused until it has passed one half.
    while (!operation->IsDone()) {
        SceneLoaderBase::ChangeLoadProgress(std::min(operation->Progress() * progressScale + progressShift, 1.0f));
        co_await NextFrame();
    }
    co_await WaitMinimumDuration(startTime);
    SceneLoaderBase::ChangeLoadProgress(1);
    while (!allow_done_transition || !SceneLoaderBase::IsSceneActive(target_scene)) co_await NextFrame();
    co_await WaitForWhatTheSceneAwaits();
    Complete();
}

Routine SceneTransition::WaitForWhatTheSceneAwaits() const {
    if (awaiting_duration <= 0 || !Awaiting::IsAnyWaiting()) co_return;
    const double startTime = Time::UnscaledNow();
    while (Awaiting::IsAnyWaiting() && Time::UnscaledNow() - startTime < awaiting_duration) co_await NextFrame();
    // What opened as it came gets a frame in the dark: an animator takes its trigger in its next update, so the first
    // frame may still show it at rest, such as a panel at its full size before it scales in.
    co_await NextFrame();
}

void SceneTransition::BeginLeaving() {
    // Nothing of the scene that is left is to open now: it would show as the screen darkens, and sound in the dark.
    Awaiting::GiveUpAll();
    SceneManager::Prefetch(target_scene);
    FadeIn();
}

bool SceneTransition::BeginLoad() {
    kSceneLoaderLog.Log("Load target scene: {}", target_scene);
    if (!SceneManager::CanLoad(target_scene) && target_scene != SceneLoaderBase::first_scene()) {
        kSceneLoaderLog.Warning("There is no scene {}; the first scene is loaded instead.", target_scene);
        target_scene = SceneLoaderBase::first_scene();
    }
    operation = SceneManager::LoadAsync(target_scene);
    if (!operation) {
        kSceneLoaderLog.Error("First scene {} are not found.", target_scene);
        WarningPanel::ShowNoConnection(true, false);
        return false;
    }
    operation->allowActivation = allow_done_transition;
    return true;
}

void TransitionHandlerMain::PrepareTransition() {
    kSceneLoaderLog.Log("Prepare default transition {}", EnumName(fade_type));
    BeginLeaving();
}

void TransitionHandlerMain::OnDark() {
    ScreenObscured();
    FollowOffers(SceneLoaderBase::CheckAllOffers(SceneLoaderBase::GetCurrentSceneName(), target_scene));
}

Routine TransitionHandlerMain::LoadAction() {
    ShowLoadingUI();
    SceneLoaderBase::ChangeLoadProgress(kFirstProgress);
    co_await LoadTarget(1, kMainProgressShift);
}

void TransitionViaEmpty::PrepareTransition() {
    kSceneLoaderLog.Log("Prepare transition via empty");
    BeginLeaving();
}

void TransitionViaEmpty::OnDark() {
    ScreenObscured();
    ShowLoadingUI();
    SceneLoaderBase::ChangeLoadProgress(kFirstProgress);
    StartRoutine(LoadEmptyScene());
}

Routine TransitionViaEmpty::LoadEmptyScene() {
    kSceneLoaderLog.Log("Load empty scene");
    const std::string current_scene = SceneLoaderBase::GetCurrentSceneName();
    SceneManager::CreateEmpty(none_scene);
    const auto unload = SceneManager::UnloadAsync(SceneManager::Active());
    while (unload && !unload->IsDone()) {
        SceneLoaderBase::ChangeLoadProgress(unload->Progress() * kHalf);
        co_await NextFrame();
    }
    // An ad shows over a clear screen.
    if (FollowOffers(SceneLoaderBase::CheckAllOffers(current_scene, target_scene))) ServiceFade::SetAlpha(0);
}

Routine TransitionViaEmpty::LoadAction() {
    ServiceFade::SetAlpha(1);
    co_await LoadTarget(kHalf, kViaEmptyProgressShift);
}

}  // namespace nursery
