#include "app/registry.h"
#include "framework/core/developer/audio_core_bridge.h"
#include "framework/core/developer/core_toggles.h"
#include "framework/core/developer/hidden_menu_extensions.h"
#include "framework/services/audio/audio_controller_base.h"
#include "framework/services/audio/audio_stream_container.h"

namespace nursery {

namespace {

constexpr int kFirst = 100;

void LetAudioFollowTimeScale(bool handle) {
    for (AudioStreamContainer* group : AudioControllerBase::GetGroups()) group->SetHandleTimeScale(handle);
}

}  // namespace

void RegisterMenuExtensions() {
    AudioCoreBridge::setHandleTimeScale = LetAudioFollowTimeScale;
    HiddenMenuExtensions::AddUtility("QuvDebugExtensions.AddDebugToggleToHiddenMenu", AddDebugToggleToHiddenMenu,
                                     kFirst);
    HiddenMenuExtensions::AddUtility("QuvSettings.AddUnlockProgressToHiddenMenu", AddUnlockProgressToHiddenMenu);
    HiddenMenuExtensions::AddUtility("AudioControllerBase.AddMuteMusicToHiddenMenu",
                                     AudioControllerBase::AddMuteMusicToHiddenMenu);
}

}  // namespace nursery
