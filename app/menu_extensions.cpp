#include "app/registry.h"
#include "framework/core/developer/core_toggles.h"
#include "framework/core/developer/hidden_menu_extensions.h"
#include "framework/services/audio/audio_controller_base.h"

namespace nursery {

namespace {

constexpr int kFirst = 100;

}  // namespace

void RegisterMenuExtensions() {
    HiddenMenuExtensions::AddUtility("QuvDebugExtensions.AddDebugToggleToHiddenMenu", AddDebugToggleToHiddenMenu,
                                     kFirst);
    HiddenMenuExtensions::AddUtility("QuvSettings.AddUnlockProgressToHiddenMenu", AddUnlockProgressToHiddenMenu);
    HiddenMenuExtensions::AddUtility("AudioControllerBase.AddMuteMusicToHiddenMenu",
                                     AudioControllerBase::AddMuteMusicToHiddenMenu);
}

}  // namespace nursery
