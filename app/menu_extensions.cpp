/*
 * Adds the entries of the hidden developer menu and gives the core its way to the audio groups.
 * The framework's own functions are handed over together with a name, and small wrappers adapt
 * those whose parameters do not fit. `Boot` calls `RegisterMenuExtensions` once, before the first
 * wave of start-up hooks.
 */
#include "app/registry.h"
#include "framework/core/developer/audio_core_bridge.h"
#include "framework/core/developer/core_toggles.h"
#include "framework/core/developer/hidden_menu_extensions.h"
#include "framework/services/ads/developer/hidden_menu_ads_extension.h"
#include "framework/services/audio/audio_controller_base.h"
#include "framework/services/audio/audio_stream_container.h"
#include "framework/services/bundles/bundles_manager.h"
#include "framework/services/notifications/native_notifications.h"
#include "framework/services/rate_me/rate_me_offer.h"

namespace nursery {

namespace {

// Order values on either side of zero, for entries that want one end of their list. Entries
// registered without a value take the default of the function called.
constexpr int kFirst = 100;
constexpr int kLast = -100;

// Reaches the groups that exist at the moment of the call; a group made afterwards is not changed
// by it.
void LetAudioFollowTimeScale(bool handle) {
    for (AudioStreamContainer* group : AudioControllerBase::GetGroups()) group->SetHandleTimeScale(handle);
}

// The menu's function also wants an offer, so this wrapper supplies one. The offer lives only
// until the return, and its address must not be kept.
void AddRateMeInfo(std::string& text) {
    RateMeOffer offer;
    RataMeBaseOffer::AddRateMeInfoToHiddenMenu(text, &offer);
}

void RegisterAdsPage() {
    using Ads = HiddenMenuAdsExtension;
    HiddenMenuExtensions::AddBuildInfo("HiddenMenuAdsExtension.AddAdsInfo", Ads::AddAdsInfo, kFirst);
    HiddenMenuExtensions::AddUtility("HiddenMenuAdsExtension.AddDebugModeToggle", Ads::AddDebugModeToggle);
    HiddenMenuExtensions::AddGUIBlock("HiddenMenuAdsExtension.OnCreateMenu", Ads::OnCreateMenu, kLast);
    HiddenMenuExtensions::AddOnClosed("HiddenMenuAdsExtension.OnClosedMenu", Ads::OnClosedMenu);
}

}  // namespace

void RegisterMenuExtensions() {
    // The core calls through this pointer and so needs no knowledge of the audio service.
    AudioCoreBridge::setHandleTimeScale = LetAudioFollowTimeScale;
    HiddenMenuExtensions::AddUtility("QuvDebugExtensions.AddDebugToggleToHiddenMenu", AddDebugToggleToHiddenMenu,
                                     kFirst);
    HiddenMenuExtensions::AddUtility("QuvSettings.AddUnlockProgressToHiddenMenu", AddUnlockProgressToHiddenMenu);
    HiddenMenuExtensions::AddUtility("AudioControllerBase.AddMuteMusicToHiddenMenu",
                                     AudioControllerBase::AddMuteMusicToHiddenMenu);
    HiddenMenuExtensions::AddUtility("BundlesManager.AddReloadBundlesToHiddenMenu",
                                     BundlesManager::AddReloadBundlesToHiddenMenu);
    HiddenMenuExtensions::AddBuildInfo("RataMeBaseOffer.AddRateMeInfoToHiddenMenu", AddRateMeInfo);
    HiddenMenuExtensions::AddBuildInfo("NativeNotifications.AddActiveNotificationInfoToHiddenMenu",
                                       NativeNotifications::AddActiveNotificationInfoToHiddenMenu);
    HiddenMenuExtensions::AddUtility("NativeNotifications.AddTestButtonToHiddenMenu",
                                     NativeNotifications::AddTestButtonToHiddenMenu);
    RegisterAdsPage();
}

}  // namespace nursery
