/*
 * Turns a click into a scene switch, unless one is already loading.
 */
#include "framework/services/scenes/go_to_scene_button.h"

#include "framework/core/analytics/analytics_manager.h"
#include "framework/services/scenes/scene_loader.h"

namespace nursery {

void GoToSceneButton::Click(const PointerEvent&) {
    if (SceneLoader::IsLoadingLevel()) return;  // A second finger on the button.
    // Set before the switch, so that the next screen is reported with it.
    if (resetGameMode) AnalyticsManager::game_mode = 0;
    SceneLoader::SwitchToScene(safeTarget.empty() ? EnumName(target) : safeTarget);
}

}  // namespace nursery
