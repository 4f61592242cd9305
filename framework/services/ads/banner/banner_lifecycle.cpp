/*
 * Carries the banner through three sources of change: calls from code, the scene's rule and screen
 * fades. Each request is stored first and acted on only while the screen is not faded; the end of
 * a fade replays whatever is stored. Showing goes through the ordered views: ShowInternal only
 * registers the view, and OnVisibilityChanged later switches the real banner on. Hiding acts at
 * once. The single instance in the slot is the one allowed to show, so a replacement must go
 * through TakeOver.
 */
#include "framework/services/ads/banner/banner_lifecycle.h"

#include "engine/core/immortal.h"
#include "engine/platform/device.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/services/ads/ads_manager.h"

namespace nursery {

namespace {

std::unique_ptr<BaseBannerLifecycle>& bannerLifecycle() {
    return Immortal<std::unique_ptr<BaseBannerLifecycle>>();
}

/// Null when nothing stands in the banner's way.
const char* FindObstacle() {
    if (!Device::Current().IsMobile()) return "current runtime platform not supported!";
    if (!AdsManager::bannerView) return "KZR Ad view not created yet.";
    if (AdsSdk::Get().HasOwnBannerOnScene()) return "found BannerAdObject on scene.";
    if (!AdsManager::IsAdsEnabled(AdTypeFlags::Small)) return "KZR manager is disabled!";
    return nullptr;
}

}  // namespace

// The reference holds only until the next TakeOver, which destroys the object behind it, so
// callers should fetch it afresh.
BaseBannerLifecycle& BaseBannerLifecycle::Current() {
    if (!bannerLifecycle()) TakeOver(std::make_unique<SmallBannerAdLifecycle>());
    return *bannerLifecycle();
}

// The slot changes hands first, so from then on IsShowPermitted refuses the old lifecycle. Its
// view is removed before the flags are copied, so a change that the removal reports to it is
// carried over too. The heir repeats the show itself, because the registered view was the old
// object.
void BaseBannerLifecycle::TakeOver(std::unique_ptr<BaseBannerLifecycle> next) {
    BaseBannerLifecycle& heir = *next;
    if (const auto previous = std::exchange(bannerLifecycle(), std::move(next))) {
        FadeReceivers::RemoveReceiver(previous.get());
        previous->RemoveView();
        heir.visibleNow = previous->visibleNow;
        heir.shouldVisible = previous->shouldVisible;
        heir.visibleByAPI = previous->visibleByAPI;
        heir.positionByAPI = previous->positionByAPI;
    }
    FadeReceivers::AddReceiver(heir);
    if (heir.shouldVisible) heir.ShowInternal();
}

void BaseBannerLifecycle::Show() {
    visibleByAPI = Override::Show;
    kAdsLog.Log("Force show banner until end of scene");
    if (!screenIsFaded) ShowInternal();
}

void BaseBannerLifecycle::Hide() {
    visibleByAPI = Override::Hide;
    kAdsLog.Log("Force hide banner until end of scene");
    if (!screenIsFaded) HideInternal();
}

void BaseBannerLifecycle::SetPositionInternal(BannerPosition position) {
    positionByAPI = position;
    kAdsLog.Log("Force change banner position to {} until end of scene", EnumName(position));
    if (!screenIsFaded) SetPositionNative(position);
}

// Overrides must go first, or RestoreImpression would apply them again instead of the scene's
// rule.
void BaseBannerLifecycle::RefreshForCurrentScene() {
    DropOverrides();
    RestoreImpression();
}

void BaseBannerLifecycle::RestoreImpression() {
    if (screenIsFaded) return;
    const std::string scene = SceneLoaderBase::GetCurrentSceneName();
    if (!IsVisible(scene)) return HideInternal();
    const BannerPosition position = GetPosition(scene);
    kAdsLog.Log("Banner can be visible with position {}", EnumName(position));
    SetPositionNative(position);
    ShowInternal();
}

// An override wins over the scene's rule in both directions: after Show, even a scene that the
// rule excludes, or zero_scene, gives true.
bool BaseBannerLifecycle::IsVisible(const std::string& scene) const {
    if (visibleByAPI == Override::Show) return true;
    if (visibleByAPI == Override::Hide) {
        kAdsLog.Log("Banner not visible: lifecycle is overridden until end of scene.");
        return false;
    }
    if (scene != zero_scene && IsVisibleOnScene(scene)) return true;
    kAdsLog.Log("Banner not visible: Scene {} in lifecycle black list", scene);
    return false;
}

BannerPosition BaseBannerLifecycle::GetPosition(const std::string& scene) const {
    if (positionByAPI != BannerPosition::Undefined) return positionByAPI;
    return scene.empty() ? AdsManager::GetAdPos() : GetPositionOnScene(scene);
}

// Drops the overrides at the start of the fade, so a Show or Hide called during the dark survives
// and takes effect once the screen is visible. A fade position other than Undefined goes straight
// to the view, past SetPositionNative, so OnPositionChanged is not called.
void BaseBannerLifecycle::OnScreenBeganToGetDark() {
    DropOverrides();
    screenIsFaded = true;
    const BannerPosition position = GetPositionOnScreenFade();
    if (position == BannerPosition::Undefined) {
        kAdsLog.Log("Banner Hidden on screen began to get dark");
        HideInternal();
    } else if (IsShowPermitted()) {
        AdsManager::bannerView->SetPosition(position);
        AdsManager::SetBannerActive(true);
    }
}

void BaseBannerLifecycle::OnScreenBecameFullyVisible() {
    // Must be cleared before the call below, which returns at once while the flag is set.
    screenIsFaded = false;
    RestoreImpression();
}

void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
    // Ignores notices for a banner that the rules do not want, and repeats of the current state.
    if (!shouldVisible || visible == visibleNow) return;
    if (!AdsManager::bannerView) return kAdsLog.Warning("Banner requested to show, but KZR Ad view not created yet.");
    visibleNow = visible;
    kAdsLog.Log("{}", visible ? "Banner request to show KZR View" : "Banner not visible: found view with higher order");
    AdsManager::SetBannerActive(visible);
}

bool BaseBannerLifecycle::IsShowPermitted() const {
    if (!bannerLifecycle()) kAdsLog.Warning("Banner not visible: Banner Lifecycle not found");
    if (bannerLifecycle().get() != this) return false;
    const char* const obstacle = FindObstacle();
    if (obstacle) kAdsLog.Log("Banner not visible: {}", obstacle);
    return !obstacle;
}

void BaseBannerLifecycle::ShowInternal() {
    // Noted even when showing is not permitted now, so that TakeOver can try again with the heir.
    shouldVisible = true;
    if (IsShowPermitted()) AddView(GetVisibleOrder());
}

void BaseBannerLifecycle::HideInternal() {
    // Both flags fall before the view is removed, so a notice raised by the removal is ignored.
    visibleNow = false;
    shouldVisible = false;
    RemoveView();
    AdsManager::SetBannerActive(false);
}

void BaseBannerLifecycle::SetPositionNative(BannerPosition position) {
    if (AdsManager::bannerView) AdsManager::bannerView->SetPosition(position);
    kAdsLog.Attempt("On position changed", [&] { OnPositionChanged(position); });
}

void BaseBannerLifecycle::DropOverrides() {
    visibleByAPI = Override::None;
    positionByAPI = BannerPosition::Undefined;
}

}  // namespace nursery
