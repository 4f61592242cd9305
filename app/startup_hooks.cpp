#include "app/registry.h"
#include "framework/core/localization/localization_resources.h"
#include "framework/core/pause/pause_manager.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/startup/splash_movie.h"
#include "framework/core/startup/startup_hooks.h"

namespace nursery {

void RegisterStartupHooks() {
    using enum StartupWave;
    StartupHooks::Add(BeforeFirstScene, "SplashMovie.Play", SplashMovie::Play);

    StartupHooks::Add(AfterFirstScene, "PauseManager.StaticAwake", PauseManager::StaticAwake);
    StartupHooks::Add(AfterFirstScene, "SceneLoaderBase.StaticAwake", SceneLoaderBase::StaticAwake);
    StartupHooks::Add(AfterFirstScene, "InitLocalization.Init", InitLocalization::Init);
}

}  // namespace nursery
