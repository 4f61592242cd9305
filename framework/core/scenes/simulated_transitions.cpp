/*
 * Darkens the screen and brightens it again while the current scene stays loaded, leaving room in
 * the dark for a caller's ad or an offer's scene. OnDark chooses what to show; ContinueLoading
 * then runs LoadAction, which waits for the loadables and the least duration, completes and calls
 * back. When an offer's scene is shown, the screen brightens for it and darkens again before
 * LoadAction runs.
 */
#include "framework/core/scenes/simulated_transitions.h"

#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "framework/core/ads/ads_interop.h"
#include "framework/core/analytics/analytics_manager.h"
#include "framework/core/fade/service_fade.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/scenes/scene_loader_base.h"

namespace nursery {

// The loading UI stays hidden unless the caller chains VisibleLoading(true) on the switch.
SimulatedTransition::SimulatedTransition(std::string name, Action screen_changed, float override_duration,
                                         FadeType fade_type)
    : TransitionHandler(std::move(name), override_duration, fade_type), screen_changed(std::move(screen_changed)) {
    visible_loading_ui = false;
    fade_color = Color{0, 0, 0, 1};
}

void SimulatedTransition::PrepareTransition() {
    kSceneLoaderLog.Log("Prepare simulation transition without change scene");
    FadeIn();
}

Routine SimulatedTransition::WaitInTheDark(double startTime) {
    if (handle_loadables && SceneLoaderBase::IsResourcesAreWaiting()) {
        ShowLoadingUI();
        co_await SceneLoaderBase::LoadResourcesAction();
    }
    // The loadables' time counts towards the least duration: with 2 s set and 1.5 s spent on them,
    // 0.5 s is left to wait.
    co_await WaitMinimumDuration(startTime);
    while (!allow_done_transition) co_await NextFrame();
}

void SimulatedTransition::CompleteAndCallBack() {
    // Completing first frees the loader, so the callback can start a switch of its own. KeepAlive
    // still holds this object while the callback runs.
    Complete();
    kSceneLoaderLog.Log("Simulation call Screen Changed event");
    kSceneLoaderLog.Attempt("On Screen Changed", screen_changed);
}

SimulationTransitionHandler::SimulationTransitionHandler(Action screen_changed, Action show_ads,
                                                         float override_duration, FadeType fade_type)
    : SimulatedTransition(transition_simulation, std::move(screen_changed), override_duration, fade_type),
      show_ads(std::move(show_ads)) {}

void SimulationTransitionHandler::OnDark() {
    ScreenObscured();
    if (!show_ads || AdsInterop::isFullscreenAdVisible()) return ContinueLoading();
    // Subscribing before the ad is asked for means that one which closes during show_ads is still
    // noticed.
    ContinueAfterAd();
    // An ad that could not even be asked for will never report its end.
    if (!kSceneLoaderLog.Attempt("Show Ads", show_ads) && !AdsInterop::isFullscreenAdVisible()) ContinueLoading();
}

Routine SimulationTransitionHandler::LoadAction() {
    co_await WaitInTheDark(Time::UnscaledNow());
    CompleteAndCallBack();
}

// The base takes a copy of the name because it is initialised before the member; moving it there
// would leave nothing for the member.
SimulationTransitionOffersHandler::SimulationTransitionOffersHandler(std::string transition_name, Action screen_changed,
                                                                     float override_duration, FadeType fade_type)
    : SimulatedTransition(transition_name, std::move(screen_changed), override_duration, fade_type),
      transition_name(std::move(transition_name)) {}

void SimulationTransitionOffersHandler::OnDark() {
    ScreenObscured();
    const OfferReply reply = SceneLoaderBase::CheckAllOffers(transition_name, transition_simulation);
    if (reply == OfferReply::ShownNoAds) {
        ShowLoadingUI();
        kSceneLoaderLog.Log("Load Offer scene: {}", target_scene);
        if (auto load = SceneManager::LoadAsync(target_scene, LoadMode::Additive)) {
            // Blocks ContinueLoading while the offer's scene loads. ShowOfferScene clears the flag
            // again, or the load phase after the offer would be ignored as already started.
            _hasLoadStarted = true;
            return StartRoutine(ShowOfferScene(std::move(load)));
        }
    }
    FollowOffers(reply);
}

Routine SimulationTransitionOffersHandler::ShowOfferScene(std::shared_ptr<SceneOperation> load) {
    co_await WaitMinimumDuration(Time::UnscaledNow());
    co_await load;
    if (Scene* offerScene = SceneManager::FindLoaded(target_scene)) SceneManager::SetActive(*offerScene);
    ServiceFade::HideLoadingUI();
    _hasLoadStarted = false;
    // Brightens without completing: the transition keeps running until CompleteOffer darkens the
    // screen again.
    FadeOut();
}

void SimulationTransitionOffersHandler::CompleteOffer(ISceneOffer& /*sceneOffer*/) {
    kSceneLoaderLog.Log("Complete offer");
    // Goes straight to the load phase instead of OnDark, so the offers are not tried twice. The
    // method is protected in the base, so its address has to be taken through this class.
    FadeIn(&SimulationTransitionOffersHandler::ContinueLoading);
}

Routine SimulationTransitionOffersHandler::LoadAction() {
    const double startTime = Time::UnscaledNow();
    // The names differ once an offer has redirected the transition: one named "Map" whose target
    // became "Shop" unloads "Shop" and takes "Map" back as its target.
    if (target_scene != transition_name) {
        // There is no operation, and so no wait, when the offer's scene never loaded.
        co_await SceneManager::UnloadAsync(SceneManager::FindLoaded(target_scene));
        target_scene = transition_name;
    }
    co_await WaitInTheDark(startTime);
    AnalyticsManager::Log(AnalyticsEvents::LogScreen, transition_name);
    CompleteAndCallBack();
}

}  // namespace nursery
