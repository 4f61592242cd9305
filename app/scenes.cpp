#include "app/registry.h"
#include "engine/scene/scene_manager.h"

namespace nursery {

void RegisterScenes([[maybe_unused]] bool isOlder) {
    SceneManager::Register({.name = "InitScene"});
}

}  // namespace nursery
