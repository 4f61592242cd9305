/*
 * Starts transitions between scenes and holds the one that runs. The SwitchToScene and
 * SimulateTransition forms build a handler and pass it to ApplyTransition, which refuses it while
 * another runs. The stored handler carries the target scene, which an offer may replace through
 * SetTargetScene, until CompleteTransition lets the handler go. ScreenObscured and
 * ChangeLoadProgress tell listeners how far things are, through events kept in the same shared
 * state.
 */
#include "framework/core/scenes/scene_loader_base.h"

#include "engine/core/immortal.h"
#include "engine/scene/scene.h"
#include "framework/core/ads/ads_interop.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/scenes/scene_transitions.h"
#include "framework/core/scenes/simulated_transitions.h"
#include "framework/core/settings/quv_settings.h"
#include "framework/core/startup/awake_static.h"
#include "framework/core/timing/coroutine_handler.h"

namespace nursery {

namespace {

struct LoaderState {
    std::shared_ptr<TransitionHandler> transition;
    SafeEvent<> screenObscured;
    Event<float> loadProgressChange;
};

LoaderState& State() {
    return Immortal<LoaderState>();
}

std::string Describe(const TransitionHandler& handler) {
    return TypeName(typeid(handler)) + ": " + handler.target_scene;
}

}  // namespace

// The LoadMode argument is ignored. The fade is settled before ApplyTransition, and for children
// that also picks the restricted offer that may be tried.
Ref<TransitionHandler> SceneLoaderBase::SwitchToScene(std::string target_scene, float fade_duration, LoadMode) {
    return ApplyTransition(
        std::make_shared<TransitionHandlerMain>(std::move(target_scene), fade_duration, GetFadeType()));
}

Ref<TransitionHandler> SceneLoaderBase::SwitchToScene(std::string target_scene, TransitionMethod transition_type,
                                                      float fade_duration, LoadMode) {
    // Default is resolved first, so a setting of None also gives a fade of 0. Other methods keep
    // the caller's duration.
    if (transition_type == TransitionMethod::Default) transition_type = QuvSettings::settings().transition_method;
    return SwitchToScene(std::move(target_scene), transition_type == TransitionMethod::None ? 0 : fade_duration);
}

Ref<TransitionHandler> SceneLoaderBase::SwitchViaEmpty(std::string target_scene) {
    return ApplyTransition(std::make_shared<TransitionViaEmpty>(std::move(target_scene), GetFadeType()));
}

Ref<TransitionHandler> SceneLoaderBase::SimulateTransition(Action on_screen_obscured, Action show_ads,
                                                           float override_duration) {
    // Tested before show_ads is moved away below. GetFadeType is not used, so the stored offer
    // priority stays as it was.
    const FadeType fade = show_ads && AdsInterop::isChildrenAudience() ? FadeType::FillAmount : FadeType::Standard;
    return ApplyTransition(std::make_shared<SimulationTransitionHandler>(std::move(on_screen_obscured),
                                                                         std::move(show_ads), override_duration, fade));
}

Ref<TransitionHandler> SceneLoaderBase::SimulateTransition(std::string name, Action on_screen_obscured,
                                                           float override_duration) {
    return ApplyTransition(std::make_shared<SimulationTransitionOffersHandler>(
        std::move(name), std::move(on_screen_obscured), override_duration, GetFadeType()));
}

// On a refusal the caller gets the transition that is already running, not the one it asked for. A
// handler that is not valid is dropped without being stored.
Ref<TransitionHandler> SceneLoaderBase::ApplyTransition(std::shared_ptr<TransitionHandler> handler) {
    if (!handler) throw std::invalid_argument("handler cannot be empty");
    if (IsLoadingLevel()) {
        kSceneLoaderLog.Error("There is still a transition to the scene, so the next transition is impossible!");
    } else if (handler->IsValid()) {
        kSceneLoaderLog.Log("Apply {}", Describe(*handler));
        State().transition = std::move(handler);
    }
    return GetTransitionHandler();
}

FadeType SceneLoaderBase::GetFadeType() {
    // A request that is about to be refused must not change the offer chosen for the running transition.
    if (!AdsInterop::isChildrenAudience() || IsLoadingLevel()) return FadeType::Standard;
    // Stored for ShouldTry, which holds children to the offer found here. If offers at -5 and 20
    // could both show, the result is 20 and the standard fade; -5 alone gives FillAmount; no offer
    // gives 0 and the standard fade.
    priority = GetOfferToShow(GetCurrentSceneName());
    return priority < 0 ? FadeType::FillAmount : FadeType::Standard;
}

Ref<TransitionHandler> SceneLoaderBase::GetTransitionHandler() {
    return State().transition.get();
}

std::string SceneLoaderBase::GetCurrentSceneName() {
    return SceneManager::Active().name();
}

std::string SceneLoaderBase::GetTargetSceneName() {
    return IsLoadingLevel() ? State().transition->target_scene : GetCurrentSceneName();
}

void SceneLoaderBase::SetTargetScene(std::string scene) {
    if (IsLoadingLevel()) {
        State().transition->target_scene = std::move(scene);
    } else {
        kSceneLoaderLog.Error("You can set the target scene only when switching the scene transition.");
    }
}

bool SceneLoaderBase::IsSceneActive(std::string_view scene_name) {
    const std::string active = GetCurrentSceneName();
    // The scene at index 0 also answers to none_scene, so while it is active both names match.
    return EqualsIgnoringCase(active, scene_name) ||
           (SceneManager::IndexOf(active) == 0 && EqualsIgnoringCase(scene_name, none_scene));
}

std::string SceneLoaderBase::first_scene() {
    return QuvSettings::settings().first_scene_name;
}

float SceneLoaderBase::transition_duration() {
    return QuvSettings::settings().transition_duration;
}

SafeEvent<>& SceneLoaderBase::OnScreenObscured() {
    return State().screenObscured;
}

Event<float>& SceneLoaderBase::OnLoadProgressChange() {
    return State().loadProgressChange;
}

void SceneLoaderBase::StaticAwake() {
    AwakeStatic::Done();
    // A game started in any other scene is left there by this hook.
    if (GetCurrentSceneName() == zero_scene) CoroutineHandler::Start(EndOfFrame(), &SwithToFirstScene, false);
}

void SceneLoaderBase::ScreenObscured() {
    kSceneLoaderLog.Log("Call Screen Obscured event");
    OnScreenObscured().Invoke();
}

void SceneLoaderBase::ChangeLoadProgress(float percent) {
    kSceneLoaderLog.Attempt("OnLoadProgressChange", [percent] { OnLoadProgressChange().Raise(percent); });
}

void SceneLoaderBase::CompleteTransition() {
    // The state is cleared first, while ended keeps the handler alive until it has been described.
    // A second call finds null and does nothing.
    if (const auto ended = std::exchange(State().transition, nullptr))
        kSceneLoaderLog.Log("Complete {}", Describe(*ended));
}

}  // namespace nursery
