#include "app/registry.h"
#include "engine/scene/scene_manager.h"
#include "framework/core/startup/init_scene.h"

namespace nursery {

void RegisterScenes([[maybe_unused]] bool isOlder) {
    SceneManager::Register(InitScene());
    SceneManager::Register({.name = "MainMenu"});

    SceneManager::Register({.name = "NewSelectionMenu"});
}

}  // namespace nursery
