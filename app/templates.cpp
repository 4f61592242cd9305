/*
 * Matches prefab paths with the functions that build those objects, so that the framework can
 * create a fade, a message, a panel or a hand from its path alone. The paths come from the classes
 * that use them, which keeps both sides on the same key.
 */
#include "framework/core/agents/templates.h"
#include "app/registry.h"
#include "framework/core/fade/fade_screen.h"
#include "framework/core/fade/service_fade.h"
#include "framework/core/messages/service_message.h"
#include "framework/core/messages/warning_panel.h"
#include "framework/core/messages/warning_panel_template.h"
#include "framework/services/audio/button_click_sound.h"
#include "framework/services/rate_me/rate_me_module.h"
#include "framework/services/rate_me/rate_me_scene.h"
#include "game/state/finger/finger_manager.h"
#include "game/state/panels/older/top_panel.h"
#include "game/state/panels/panel_wiring.h"

namespace nursery {

namespace {

/// The panel's own layer has no sound.
void WarningPanelWithClicks(SceneObject& root) {
    // The template has to build the panel first, because the search below finds only controls that
    // already exist.
    WarningPanelTemplate(root);
    for (const auto& control : root.AllInChildren<Pressable>()) control->object().Add<ButtonClickSound>();
}

}  // namespace

void RegisterTemplates() {
    Templates::Register(ServiceFade::prefab_path, FadeScreenTemplate);
    Templates::Register(ServiceMessage::prefab_path, ServiceMessageTemplate);
    // Registered through the wrapper: with `WarningPanelTemplate` itself here, the panel's buttons
    // would make no click.
    Templates::Register(WarningPanel::prefab_path, WarningPanelWithClicks);
    Templates::Register(RateMeModule::kPrefabPath, RateMeCanvasTemplate);
    Templates::Register(FingerManager::PREFAB_PATH, Quv_Tutorials::MakeFinger);
    Templates::Register(TopPanel::kHandTemplate, FillTappingHand);
}

}  // namespace nursery
