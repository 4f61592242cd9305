#include "framework/services/ads/banner/banner_lifecycle.h"

#include "engine/core/immortal.h"
#include "engine/platform/device.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/services/ads/ads_manager.h"

namespace nursery {

namespace {

std::unique_ptr<BaseBannerLifecycle>& InCharge() {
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

BaseBannerLifecycle& BaseBannerLifecycle::Current() {
    if (!InCharge()) TakeOver(std::make_unique<SmallBannerAdLifecycle>());
    return *InCharge();
}

void BaseBannerLifecycle::TakeOver(std::unique_ptr<BaseBannerLifecycle> next) {
    BaseBannerLifecycle& heir = *next;
    if (const auto previous = std::exchange(InCharge(), std::move(next))) {
        FadeReceivers::RemoveReceiver(previous.get());
        previous->RemoveView();
        heir._visibleNow = previous->_visibleNow;
        heir._shouldVisible = previous->_shouldVisible;
        heir._visibleByAPI = previous->_visibleByAPI;
        heir._positionByAPI = previous->_positionByAPI;
    }
    FadeReceivers::AddReceiver(heir);
    if (heir._shouldVisible) heir.ShowInternal();
}

void BaseBannerLifecycle::Show() {
    _visibleByAPI = Override::Show;
    kAdsLog.Log("Force show banner until end of scene");
    if (!_screenIsFaded) ShowInternal();
}

void BaseBannerLifecycle::Hide() {
    _visibleByAPI = Override::Hide;
    kAdsLog.Log("Force hide banner until end of scene");
    if (!_screenIsFaded) HideInternal();
}

void BaseBannerLifecycle::SetPositionInternal(BannerPosition position) {
    _positionByAPI = position;
    kAdsLog.Log("Force change banner position to {} until end of scene", EnumName(position));
    if (!_screenIsFaded) SetPositionNative(position);
}

void BaseBannerLifecycle::RefreshForCurrentScene() {
    DropOverrides();
    RestoreImpression();
}

void BaseBannerLifecycle::RestoreImpression() {
    if (_screenIsFaded) return;
    const std::string scene = SceneLoaderBase::GetCurrentSceneName();
    if (!IsVisible(scene)) return HideInternal();
    const BannerPosition position = GetPosition(scene);
    kAdsLog.Log("Banner can be visible with position {}", EnumName(position));
    SetPositionNative(position);
    ShowInternal();
}

bool BaseBannerLifecycle::IsVisible(const std::string& scene) const {
    if (_visibleByAPI == Override::Show) return true;
    if (_visibleByAPI == Override::Hide) {
        kAdsLog.Log("Banner not visible: lifecycle is overridden until end of scene.");
        return false;
    }
    if (scene != kZeroScene && IsVisibleOnScene(scene)) return true;
    kAdsLog.Log("Banner not visible: Scene {} in lifecycle black list", scene);
    return false;
}

BannerPosition BaseBannerLifecycle::GetPosition(const std::string& scene) const {
    if (_positionByAPI != BannerPosition::Undefined) return _positionByAPI;
    return scene.empty() ? AdsManager::GetAdPos() : GetPositionOnScene(scene);
}

void BaseBannerLifecycle::OnScreenBeganToGetDark() {
    DropOverrides();
    _screenIsFaded = true;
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
    _screenIsFaded = false;
    RestoreImpression();
}

void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
    if (!_shouldVisible || visible == _visibleNow) return;
    if (!AdsManager::bannerView) return kAdsLog.Warning("Banner requested to show, but KZR Ad view not created yet.");
    _visibleNow = visible;
    kAdsLog.Log("{}", visible ? "Banner request to show KZR View" : "Banner not visible: found view with higher order");
    AdsManager::SetBannerActive(visible);
}

bool BaseBannerLifecycle::IsShowPermitted() const {
    if (!InCharge()) kAdsLog.Warning("Banner not visible: Banner Lifecycle not found");
    if (InCharge().get() != this) return false;
    const char* const obstacle = FindObstacle();
    if (obstacle) kAdsLog.Log("Banner not visible: {}", obstacle);
    return !obstacle;
}

void BaseBannerLifecycle::ShowInternal() {
    _shouldVisible = true;
    if (IsShowPermitted()) AddView(GetVisibleOrder());
}

void BaseBannerLifecycle::HideInternal() {
    _visibleNow = false;
    _shouldVisible = false;
    RemoveView();
    AdsManager::SetBannerActive(false);
}

void BaseBannerLifecycle::SetPositionNative(BannerPosition position) {
    if (AdsManager::bannerView) AdsManager::bannerView->SetPosition(position);
    kAdsLog.Attempt("On position changed", [&] { OnPositionChanged(position); });
}

void BaseBannerLifecycle::DropOverrides() {
    _visibleByAPI = Override::None;
    _positionByAPI = BannerPosition::Undefined;
}

}  // namespace nursery
