#include "app/registry.h"
#include "engine/scene/scene_manager.h"
#include "framework/core/startup/init_scene.h"
#include "game/hub/scene/house_scene.h"
#include "game/menu/main_menu_scene.h"
#include "game/rooms/bathroom/bathroom_scene.h"
#include "game/rooms/bathroom/diapers/diapers_scene.h"
#include "game/rooms/bedroom/bedroom_scene.h"
#include "game/rooms/kitchen/kitchen_scene.h"

namespace nursery {

void RegisterScenes([[maybe_unused]] bool isOlder) {
    SceneManager::Register(InitScene());
    SceneManager::Register(MainMenuScene());

    SceneManager::Register(hub::HouseScene());

    SceneManager::Register(kitchen::KitchenScene());
    SceneManager::Register(bedroom::BedroomScene());
    SceneManager::Register(bathroom::BathroomScene());
    SceneManager::Register(DiapersScene());
}

}  // namespace nursery
