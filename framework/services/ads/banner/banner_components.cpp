/*
 * Keeps scene objects in step with the banner. A BannerListener reports size and anchor when
 * enabled and again on each ads-enabled, shown or hidden event, and BannerPannelCollider fits its
 * box to each report. A hidden banner is reported as size zero at the bottom centre.
 */
#include "framework/services/ads/banner/banner_components.h"

#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "framework/core/screen/get_screen.h"
#include "framework/services/ads/ads_manager.h"

namespace nursery {

// Fractions of the screen from its lower left corner, which is also the answer for BottomLeft and
// the places not listed.
Vec2 BannerListener::AnchorOf(BannerPosition position) {
    switch (position) {
        case BannerPosition::TopCenter: return {0.5f, 1};
        case BannerPosition::TopLeft: return {0, 1};
        case BannerPosition::TopRight: return {1, 1};
        case BannerPosition::BottomCenter: return {0.5f, 0};
        case BannerPosition::BottomRight: return {1, 0};
        default: return {0, 0};
    }
}

void BannerListener::UpdateBannerPanel() {
    if (AdsManager::GetBannerVisible()) {
        BannerUpdated(AdsManager::GetBannerSizeInPX(), AnchorOf(AdsManager::GetAdPos()));
    } else {
        BannerUpdated(Vec2(0), AnchorOf(BannerPosition::BottomCenter));
    }
}

void BannerListener::OnEnable() {
    UpdateBannerPanel();
    const auto report = Bind(this, &BannerListener::UpdateBannerPanel);
    AdsManager::OnAdsEnabled() += report;
    AdsManager::OnBannerHidden() += report;
    AdsManager::OnBannerShown() += report;
}

void BannerListener::OnDisable() {
    const auto report = Bind(this, &BannerListener::UpdateBannerPanel);
    AdsManager::OnAdsEnabled() -= report;
    AdsManager::OnBannerHidden() -= report;
    AdsManager::OnBannerShown() -= report;
}

void BannerPannelCollider::Wake() {
    collider2d = Find<BoxCollider2D>();
    mainCamera = GetScreen::FindCamera();
}

void BannerPannelCollider::BannerUpdated(Vec2 size, Vec2 anchor) {
    if (!collider2d) return;
    const auto inWorld = [this](Vec2 point) { return mainCamera ? Vec2(mainCamera->ScreenToWorld(point)) : Vec2(0); };
    // Subtracting the world point of pixel zero removes the camera's position and leaves a length.
    const Vec2 worldSize = inWorld(size) - inWorld(Vec2(0));
    // Shifts the box inward from its anchor: a 4 by 1 banner at the bottom centre (0.5, 0) gets
    // the offset (0, 0.5), at the top centre (0, -0.5).
    collider2d->SetBox(worldSize + worldSize.y * margin, (1.0f - 2.0f * anchor) * worldSize / 2.0f);
    transform().SetPosition(Vec3(inWorld(anchor * Screen::Size()), 0));
}

void ShowBanner::OnPointerClick(const PointerEvent&) {
    AdsManager::RefreshSmallBannerForCurrentScene();
}

}  // namespace nursery
