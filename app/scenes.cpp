/*
 * Registers every scene that can be loaded, each as a definition that carries its own wiring. The
 * newer generation and the scenes without an older form are registered in each run. When the older
 * generation is asked for, its five scenes are registered afterwards and take over the names of
 * their newer ones.
 */
#include "app/registry.h"

#include <vector>

#include "engine/scene/scene_manager.h"
#include "framework/core/startup/init_scene.h"
#include "framework/services/notifications/native_notifications.h"
#include "framework/services/rate_me/rate_me_scene.h"
#include "game/aquarium/cleaning/cleaning_scene.h"
#include "game/aquarium/decor/decor_scene.h"
#include "game/aquarium/feeding/feeding_scene.h"
#include "game/hub/older/older_hub_scene.h"
#include "game/hub/scene/house_scene.h"
#include "game/menu/main_menu_scene.h"
#include "game/rooms/bathroom/bathroom_scene.h"
#include "game/rooms/bathroom/diapers/diapers_scene.h"
#include "game/rooms/bathroom/older/older_bathroom_scene.h"
#include "game/rooms/bedroom/bedroom_scene.h"
#include "game/rooms/bedroom/older/older_bedroom_scene.h"
#include "game/rooms/gameroom/gameroom_scene.h"
#include "game/rooms/gameroom/older/older_gameroom_scene.h"
#include "game/rooms/kitchen/kitchen_scene.h"
#include "game/rooms/kitchen/older/older_kitchen_scene.h"
#include "game/state/coins/notification_adding_coins.h"

namespace nursery {

namespace {

/// The start-up scene loads only once, so the bonus for opening a notification is booked there.
SceneDefinition InitSceneWithBonus() {
    SceneDefinition init = InitScene();
    // The capture copies the original wiring before the assignment replaces it. Calling
    // `init.wire` from inside the lambda instead would not reach the original any more.
    init.wire = [wire = init.wire](Scene& scene) {
        // The original wiring runs first, so the bonus object joins a scene that is already built.
        wire(scene);
        scene.Create("DailyBonus").Add<NotificationAddingCoins>(NativeNotifications::GetLaunchIntent());
    };
    return init;
}

/// The older generation of the hub and the rooms. Each is registered under the name of its newer one, in whose place
/// it then loads; their `older/` folders hold them.
const std::vector<SceneDefinition (*)()> kOlderGeneration{
    [] { return hub::OlderHubScene(Scenes::NewSelectionMenu); },
    bathroom::OlderBathroomScene,
    bedroom::OlderBedroomScene,
    gameroom::older::OlderGameRoomScene,
    kitchen::OlderKitchenScene,
};

}  // namespace

void RegisterScenes(bool isOlder) {
    SceneManager::Register(InitSceneWithBonus());
    SceneManager::Register(RateMeScene());
    SceneManager::Register(MainMenuScene());

    SceneManager::Register(hub::HouseScene());
    // The older hub is available under this name in both generations. With `isOlder` it is
    // registered a second time, under the name that the newer hub uses.
    SceneManager::Register(hub::OlderHubScene(Scenes::SelectionMenu));

    SceneManager::Register(kitchen::KitchenScene());
    SceneManager::Register(bedroom::BedroomScene());
    SceneManager::Register(bathroom::BathroomScene());
    SceneManager::Register(DiapersScene());
    SceneManager::Register(gameroom::GameRoomScene());
    SceneManager::Register(aquarium::AquariumCleaningScene());
    SceneManager::Register(aquarium::AquariumDecorScene());
    SceneManager::Register(aquarium::AquariumFeedingScene());

    // This must come after the registrations above, since the later one of a name is the one that
    // loads. With `isOlder` there are 13 registrations and then five more; the diapers and
    // aquarium scenes stay as they are.
    if (!isOlder) return;
    for (const auto olderScene : kOlderGeneration) SceneManager::Register(olderScene());
}

}  // namespace nursery
