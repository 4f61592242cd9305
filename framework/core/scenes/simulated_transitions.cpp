#include "framework/core/scenes/simulated_transitions.h"

#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "framework/core/ads/ads_interop.h"
#include "framework/core/analytics/analytics_manager.h"
#include "framework/core/fade/service_fade.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/scenes/scene_loader_base.h"

namespace nursery {

SimulatedTransition::SimulatedTransition(std::string name, Action screen_changed, float override_duration,
                                         FadeType fade_type)
    : TransitionHandler(std::move(name), override_duration, fade_type), _screenChanged(std::move(screen_changed)) {
    _visibleLoadingUI = false;
    _fadeColor = Color{0, 0, 0, 1};
}

void SimulatedTransition::PrepareTransition() {
    kSceneLoaderLog.Log("Prepare simulation transition without change scene");
    FadeIn();
}

Routine SimulatedTransition::WaitInTheDark(double startTime) {
    if (_handleLoadables && SceneLoaderBase::IsResourcesAreWaiting()) {
        ShowLoadingUI();
        co_await SceneLoaderBase::LoadResourcesAction();
    }
    co_await WaitMinimumDuration(startTime);
    while (!_allowDoneTransition) co_await NextFrame();
}

void SimulatedTransition::CompleteAndCallBack() {
    Complete();
    kSceneLoaderLog.Log("Simulation call Screen Changed event");
    kSceneLoaderLog.Attempt("On Screen Changed", _screenChanged);
}

SimulationTransitionHandler::SimulationTransitionHandler(Action screen_changed, Action show_ads,
                                                         float override_duration, FadeType fade_type)
    : SimulatedTransition(kTransitionSimulation, std::move(screen_changed), override_duration, fade_type),
      _showAds(std::move(show_ads)) {}

void SimulationTransitionHandler::OnDark() {
    ScreenObscured();
    if (!_showAds || AdsInterop::isFullscreenAdVisible()) return ContinueLoading();
    ContinueAfterAd();
    // An ad that could not even be asked for will never report its end.
    if (!kSceneLoaderLog.Attempt("Show Ads", _showAds) && !AdsInterop::isFullscreenAdVisible()) ContinueLoading();
}

Routine SimulationTransitionHandler::LoadAction() {
    co_await WaitInTheDark(Time::UnscaledNow());
    CompleteAndCallBack();
}

SimulationTransitionOffersHandler::SimulationTransitionOffersHandler(std::string transition_name, Action screen_changed,
                                                                     float override_duration, FadeType fade_type)
    : SimulatedTransition(transition_name, std::move(screen_changed), override_duration, fade_type),
      _transitionName(std::move(transition_name)) {}

void SimulationTransitionOffersHandler::OnDark() {
    ScreenObscured();
    const OfferReply reply = SceneLoaderBase::CheckAllOffers(_transitionName, kTransitionSimulation);
    if (reply == OfferReply::ShownNoAds) {
        ShowLoadingUI();
        kSceneLoaderLog.Log("Load Offer scene: {}", target_scene);
        if (auto load = SceneManager::LoadAsync(target_scene, LoadMode::Additive)) {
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
    FadeOut();
}

void SimulationTransitionOffersHandler::CompleteOffer(ISceneOffer& /*sceneOffer*/) {
    kSceneLoaderLog.Log("Complete offer");
    FadeIn(&SimulationTransitionOffersHandler::ContinueLoading);
}

Routine SimulationTransitionOffersHandler::LoadAction() {
    const double startTime = Time::UnscaledNow();
    if (target_scene != _transitionName) {
        // There is no operation, and so no wait, when the offer's scene never loaded.
        co_await SceneManager::UnloadAsync(SceneManager::FindLoaded(target_scene));
        target_scene = _transitionName;
    }
    co_await WaitInTheDark(startTime);
    AnalyticsManager::Log(AnalyticsEvents::LogScreen, _transitionName);
    CompleteAndCallBack();
}

}  // namespace nursery
