/*
 * Lists what runs around the loading of the first scene, in two waves, without running it here.
 * `Boot` calls `RegisterStartupHooks` before it runs the first wave, then loads the scene, then
 * runs the second. A hook's wave therefore decides whether it can count on a scene being there.
 */
#include "framework/core/startup/startup_hooks.h"
#include "app/registry.h"
#include "framework/core/localization/localization_resources.h"
#include "framework/core/pause/glidekit_init.h"
#include "framework/core/pause/pause_manager.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/startup/splash_movie.h"
#include "framework/services/ads/ads_manager.h"
#include "framework/services/ads/banner/small_banner_lifecycle.h"
#include "framework/services/analytics/analytics_back_ends.h"
#include "framework/services/bundles/bundles_manager.h"
#include "framework/services/bundles/localization_bundles.h"
#include "framework/services/remote_config/config_service.h"
#include "framework/services/update/in_app_update.h"
#include "game/state/finger/finger_manager.h"

namespace nursery {

void RegisterStartupHooks() {
    using enum StartupWave;
    // The four hooks of this wave run before `Boot` has loaded a scene, so they must not look for
    // objects of the first one.
    StartupHooks::Add(BeforeFirstScene, "SplashMovie.Play", SplashMovie::Play);
    StartupHooks::Add(BeforeFirstScene, "FingerManager.Init", FingerManager::Init);

    StartupHooks::Add(BeforeFirstScene, "InAppUpdate.Init", InAppUpdate::Init);
    StartupHooks::Add(BeforeFirstScene, "AnalyticsZumoLog.Subscrbe", AnalyticsZumoLog::Subscrbe);
    // These nine run once `LoadNow` has returned for the first scene. Moving one to the earlier
    // wave would take that scene away from it.
    StartupHooks::Add(AfterFirstScene, "PauseManager.StaticAwake", PauseManager::StaticAwake);
    StartupHooks::Add(AfterFirstScene, "SceneLoaderBase.StaticAwake", SceneLoaderBase::StaticAwake);
    StartupHooks::Add(AfterFirstScene, "InitLocalization.Init", InitLocalization::Init);
    StartupHooks::Add(AfterFirstScene, "LocalizationBundlesStorage.Init", LocalizationBundlesStorage::Init);
    StartupHooks::Add(AfterFirstScene, "BundlesManager.StaticAwake", BundlesManager::StaticAwake);
    StartupHooks::Add(AfterFirstScene, "GlidekitInit.InitDefault", GlidekitInit::InitDefault);
    StartupHooks::Add(AfterFirstScene, "AnalyticsAerolog.Subscribe", AnalyticsAerolog::Subscribe);
    StartupHooks::Add(AfterFirstScene, "AdsManager.AwakeManager", AdsManager::AwakeManager);
    StartupHooks::Add(AfterFirstScene, "SmallBannerLifecycle.StaticAwake", SmallBannerLifecycle::StaticAwake);
    // Only the function is stored. The service is started when `RemoteConfig` calls it, not by
    // this line.
    RemoteConfig::makeService = ConfigService::Start;
}

}  // namespace nursery
