#include "framework/core/startup/startup_hooks.h"
#include "app/registry.h"
#include "framework/core/localization/localization_resources.h"
#include "framework/core/pause/glidekit_init.h"
#include "framework/core/pause/pause_manager.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/startup/splash_movie.h"
#include "game/state/finger/finger_manager.h"

namespace nursery {

void RegisterStartupHooks() {
    using enum StartupWave;
    StartupHooks::Add(BeforeFirstScene, "SplashMovie.Play", SplashMovie::Play);
    StartupHooks::Add(BeforeFirstScene, "FingerManager.Init", finger::FingerManager::Init);

    StartupHooks::Add(AfterFirstScene, "PauseManager.StaticAwake", PauseManager::StaticAwake);
    StartupHooks::Add(AfterFirstScene, "SceneLoaderBase.StaticAwake", SceneLoaderBase::StaticAwake);
    StartupHooks::Add(AfterFirstScene, "InitLocalization.Init", InitLocalization::Init);
    StartupHooks::Add(AfterFirstScene, "GlidekitInit.InitDefault", GlidekitInit::InitDefault);
}

}  // namespace nursery
