/*
 * Lets callers use `Scenes` values where the base loader works with scene names, and joins
 * transitions to ads and banners. Switches convert the value to a name and pass it on; the current
 * scene and the change event convert names back.
 */
#include "framework/services/scenes/scene_loader.h"

#include "engine/core/immortal.h"
#include "framework/services/ads/ads_manager.h"

namespace nursery {
namespace {

// Subscribes on construction, which happens at the first `OnSceneLoaded` call. The link to the
// scene manager is thus made once, and earlier scene changes are not reported.
struct SceneChanges {
    SceneChanges() {
        SceneManager::OnActiveChanged() += [](const std::string& from, Scene& to) {
            SceneLoader::OnSceneLoaded().Raise(Utils::ToEnum<Scenes>(from), Utils::ToEnum<Scenes>(to.name()));
        };
    }

    Event<Scenes, Scenes> onSceneLoaded;
};

}  // namespace

// The load mode is ignored.
Ref<TransitionHandler> SceneLoader::SwitchToScene(Scenes target_scene, float fade_duration, LoadMode) {
    return SwitchToScene(EnumName(target_scene), fade_duration);
}

Ref<TransitionHandler> SceneLoader::SwitchToScene(Scenes target_scene, TransitionMethod transition_type,
                                                  float fade_duration, LoadMode) {
    return SwitchToScene(EnumName(target_scene), transition_type, fade_duration);
}

Ref<TransitionHandler> SceneLoader::SimulateTransition(Action on_screen_obscured, bool show_ads,
                                                       float override_duration) {
    // Readiness is asked now, not when the screen is dark; without an ad the base gets an empty
    // action.
    const bool hasAd = show_ads && AdsManager::IsAdReady(AdKind::Interstitial);
    return SceneLoaderBase::SimulateTransition(
        std::move(on_screen_obscured), hasAd ? Action(&AdsManager::ShowInterstitial) : Action(), override_duration);
}

void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, BannerPosition pos) {
    AdsManager::SetBannerPosition(pos);
    // Without a value the banner's visibility stays as it is, and only the position is set.
    if (visible) *visible ? AdsManager::ShowSmallBanner() : AdsManager::HideSmallBanner();
}

Scenes SceneLoader::GetCurrentScene() {
    return Utils::ToEnum<Scenes>(GetCurrentSceneName());
}

Event<Scenes, Scenes>& SceneLoader::OnSceneLoaded() {
    return Immortal<SceneChanges>().onSceneLoaded;
}

}  // namespace nursery
