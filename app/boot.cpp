/*
 * Brings the game up in a fixed order: content and saved data first, then every registration, and
 * last the hooks and the first scene that rely on them.
 */
#include "app/boot.h"

#include "app/registry.h"
#include "engine/content/content_folder.h"
#include "engine/content/scene_art.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/storage.h"
#include "framework/core/scenes/scene_names.h"
#include "framework/core/startup/startup_hooks.h"

namespace nursery {

void Boot(const BootOptions& options) {
    ContentFolder::Get();
    InstallSceneArt();
    Storage::Open(options.dataFolder);
    RegisterScenes(options.isOlder);
    RegisterTemplates();
    RegisterStartupHooks();
    RegisterOffers();
    RegisterMenuExtensions();

    // Both waves and the scene come out of the registrations above, so these three calls stay
    // last.
    StartupHooks::Run(StartupWave::BeforeFirstScene);
    SceneManager::LoadNow(zero_scene);
    StartupHooks::Run(StartupWave::AfterFirstScene);
}

}  // namespace nursery
