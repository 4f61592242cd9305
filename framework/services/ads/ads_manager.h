#pragma once

#include <string>

#include "framework/core/events/safe_event.h"
#include "framework/services/ads/sdk/ads_sdk.h"

namespace nursery {

/// The game's bridge to the ads provider. It is without one for the first seconds, or for good when the provider does
/// not start. Every attempt at a full-screen ad ends with that kind's closed event, at the earliest a frame later.
class AdsManager {
public:
    /// With `AdsInterop::AllowAdditionalAd`, after the enabled formats have changed.
    static SafeEvent<bool>& OnAdsEnabled();
    static SafeEvent<>& OnBannerShown();
    static SafeEvent<>& OnBannerHidden();
    static SafeEvent<>& OnInterstitialShown();
    static SafeEvent<>& OnInterstitialClosed();
    static SafeEvent<>& OnRewardedShown();
    static SafeEvent<>& OnRewardedComplete();
    static SafeEvent<>& OnRewardedClosed();

    /// Whether all of them are.
    static bool IsAdsEnabled(AdTypeFlags types);
    /// A rewarded video is always ready while that format is disabled: it then counts as watched.
    static bool IsAdReady(AdKind kind);
    static bool IsRewardedReady() { return IsAdReady(AdKind::Rewarded); }
    /// True during an interstitial too.
    static bool IsDisplayedRewardedVideo();
    /// The network that served the last ad of that kind; empty when there was none.
    static std::string GetInfoLastActiveAd(AdKind kind);
    static bool GetBannerVisible();
    static BannerPosition GetAdPos();
    static Vec2 GetBannerSizeInPX();

    // These hold until the end of the scene, or until the refresh.
    static void HideSmallBanner();
    static void ShowSmallBanner();
    static void SetBannerPosition(BannerPosition position);
    static void RefreshSmallBannerForCurrentScene();

    static void ResetLastInterstitialTime();
    static void ShowInterstitial();
    static bool ShowRewardedVideoAd();
    /// Exactly one of the callbacks runs, on a later frame. The flags make no difference.
    static bool TryShowRewardedVideoAd(Action successful, Action fail, bool successOnDisabled = false,
                                       bool not_used = false);

    /// Start-up hook.
    static void AwakeManager();

    // For the ads module. The pointers are null until the provider has started, and again from the next boot on.
    static inline IAdManager* current = nullptr;
    /// For interstitials only, and only where the preset lists a second manager.
    static inline IAdManager* promo = nullptr;
    static inline IBannerView* bannerView = nullptr;
    static inline BannerSize bannerSize = BannerSize::Unset;

    /// Asks the provider for the main manager. Null, after a logged error, when it does not start.
    static IAdManager* BuildMainManager();
    /// True also when another full-screen ad is showing, whose end the caller can wait for just as well.
    static bool ShowFullscreen(AdKind kind, IAdManager* manager);
    static void SetBannerActive(bool isActive);

private:
    /// Drops what an earlier boot had started, so that this one starts from its own provider.
    static void ForgetManagers();
    static void CreateManagers();
    static void ListenToInterstitials(IAdManager& manager);
    static void ListenToRewardedVideos(IAdManager& manager);
    static void RecordImpression(const AdImpression& impression);
};

// Empty hooks of the ads module.
struct RevenueLevelAnalytics {
    static void Init() {}
    static void Collect(const AdImpression&) {}
};

struct LastPageAd {
    static void Init() {}
};

}  // namespace nursery
