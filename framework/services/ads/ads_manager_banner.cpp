/*
 * Passes the game's banner requests to the current banner lifecycle, and reads position and size
 * from the provider's view. Until that view exists, the banner is reported at the bottom centre
 * with no size.
 */
#include "framework/services/ads/ads_manager.h"
#include "framework/services/ads/banner/banner_lifecycle.h"

namespace nursery {

bool AdsManager::GetBannerVisible() {
    return BaseBannerLifecycle::Current().IsVisible();
}

BannerPosition AdsManager::GetAdPos() {
    return bannerView ? bannerView->Position() : BannerPosition::BottomCenter;
}

Vec2 AdsManager::GetBannerSizeInPX() {
    return bannerView ? bannerView->RectInPixels().Size() : Vec2(0);
}

void AdsManager::HideSmallBanner() {
    BaseBannerLifecycle::Current().Hide();
}

void AdsManager::ShowSmallBanner() {
    BaseBannerLifecycle::Current().Show();
}

void AdsManager::SetBannerPosition(BannerPosition position) {
    BaseBannerLifecycle::Current().SetPositionInternal(position);
}

void AdsManager::RefreshSmallBannerForCurrentScene() {
    BaseBannerLifecycle::Current().RefreshForCurrentScene();
}

// Without a view, even true raises the hidden event. Listeners are called before the view itself
// changes.
void AdsManager::SetBannerActive(bool isActive) {
    (isActive && bannerView ? OnBannerShown() : OnBannerHidden()).Invoke();
    if (bannerView) bannerView->SetActive(isActive);
}

}  // namespace nursery
