/*
 * Shows full-screen ads and turns the provider's notices into the game's events. When
 * ShowFullscreen returns false no notice will come, so ShowInterstitial and ShowRewardedVideoAd
 * schedule the closed handler for the next frame themselves. The full-screen flag in AdsInterop is
 * raised before an ad starts and lowered by its closing or failing handler. One-time reward
 * callbacks wait in shared events until a rewarded video completes, fails or closes.
 */
#include "framework/services/ads/ads_manager.h"

#include "engine/core/immortal.h"
#include "engine/storage/preferences.h"
#include "framework/core/ads/ads_interop.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/timing/next_frame_call.h"

namespace nursery {

namespace {

struct AdEvents {
    SafeEvent<bool> adsEnabledEvent;
    SafeEvent<> bannerShownEvent, bannerHiddenEvent;
    SafeEvent<> interstitialShowEvent, interstitialClosedEvent;
    SafeEvent<> rewardedShowEvent, rewardedClosedEvent, rewardedCompletedEvent;
    SafeEvent<> rewardedSuccessfulOnceEvent, rewardedFailOnceEvent;
    AdKind lastShown = AdKind::Interstitial;
};

AdEvents& Events() {
    return Immortal<AdEvents>();
}

// Shared by the writer and the reader. An interstitial is kept under
// "LastActiveNetworkInterstitial", so renaming a kind orphans its saved value.
std::string NetworkKey(AdKind kind) {
    return "LastActiveNetwork" + EnumName(kind);
}

void InterstitialClosed() {
    kAdsLog.Log("Callback Interstitial Ad Closed");
    Events().interstitialClosedEvent.Invoke();
    AdsInterop::SetFullscreenAdVisible(false);
}

// A failed show also raises the closed event, so code waiting for the end of the ad goes on. Here
// the flag is lowered before the listeners run.
void InterstitialFailed(const std::string& error) {
    kAdsLog.Warning("Interstitial Ad Failed to Show: {}", error);
    AdsInterop::SetFullscreenAdVisible(false);
    Events().interstitialClosedEvent.Invoke();
}

void RewardedCompleted() {
    kAdsLog.Log("Callback Rewarded Ad Completed");
    // Paying out drops the pending fail callbacks, so the close that follows finds none to run.
    Events().rewardedSuccessfulOnceEvent.InvokeAndClear();
    Events().rewardedFailOnceEvent.Clear();
    Events().rewardedCompletedEvent.Invoke();
}

// Without a completion before it, the fail callbacks are still waiting and run now. The success
// callbacks are dropped so that a later video cannot pay for this one.
void EndRewarded() {
    Events().rewardedFailOnceEvent.InvokeAndClear();
    Events().rewardedSuccessfulOnceEvent.Clear();
    Events().rewardedClosedEvent.Invoke();
}

void RewardedFailed(const std::string& error) {
    kAdsLog.Warning("Rewarded Ad Failed to Show: {}", error);
    AdsInterop::SetFullscreenAdVisible(false);
    EndRewarded();
}

void RewardedClosed() {
    kAdsLog.Log("Callback Rewarded Ad Closed");
    AdsManager::ResetLastInterstitialTime();
    EndRewarded();
    AdsInterop::SetFullscreenAdVisible(false);
}

// With the rewarded format switched off, the reward is given without a video.
bool CountsAsWatched(AdKind kind) {
    return kind == AdKind::Rewarded && !AdsManager::IsAdsEnabled(AdTypeFlags::Rewarded);
}

}  // namespace

SafeEvent<bool>& AdsManager::OnAdsEnabled() {
    return Events().adsEnabledEvent;
}

SafeEvent<>& AdsManager::OnBannerShown() {
    return Events().bannerShownEvent;
}

SafeEvent<>& AdsManager::OnBannerHidden() {
    return Events().bannerHiddenEvent;
}

SafeEvent<>& AdsManager::OnInterstitialShown() {
    return Events().interstitialShowEvent;
}

SafeEvent<>& AdsManager::OnInterstitialClosed() {
    return Events().interstitialClosedEvent;
}

SafeEvent<>& AdsManager::OnRewardedShown() {
    return Events().rewardedShowEvent;
}

SafeEvent<>& AdsManager::OnRewardedComplete() {
    return Events().rewardedCompletedEvent;
}

SafeEvent<>& AdsManager::OnRewardedClosed() {
    return Events().rewardedClosedEvent;
}

bool AdsManager::IsAdsEnabled(AdTypeFlags types) {
    // All the asked bits must be set: with banner and rewarded enabled (1 + 4), asking for
    // interstitial and rewarded (2 + 4) leaves 4, not 6, and gives false.
    return (AdsInterop::enabledAds() & types) == types;
}

bool AdsManager::IsAdReady(AdKind kind) {
    if (kind == AdKind::Banner) return bannerView && bannerView->IsReady();
    return CountsAsWatched(kind) || (current && current->IsReady(kind));
}

bool AdsManager::IsDisplayedRewardedVideo() {
    return AdsInterop::isFullscreenAdVisible();
}

std::string AdsManager::GetInfoLastActiveAd(AdKind kind) {
    return Preferences::GetString(NetworkKey(kind));
}

void AdsManager::RecordImpression(const AdImpression& impression) {
    Preferences::SetString(NetworkKey(impression.kind), impression.Describe());
}

void AdsManager::ResetLastInterstitialTime() {
    AdsSdk::Get().RestartInterstitialInterval();
}

void AdsManager::ShowInterstitial() {
    if (!ShowFullscreen(AdKind::Interstitial, current)) NextFrameCall::Add(&InterstitialClosed);
}

bool AdsManager::ShowRewardedVideoAd() {
    if (ShowFullscreen(AdKind::Rewarded, current)) return true;
    NextFrameCall::Add(&RewardedClosed);
    return false;
}

bool AdsManager::TryShowRewardedVideoAd(Action successful, Action fail, bool, bool) {
    const bool isBusy = AdsInterop::isFullscreenAdVisible();
    if (isBusy && Events().lastShown != AdKind::Rewarded) {
        // An interstitial pays nothing, and the listeners must not wait for somebody else's video.
        if (fail) NextFrameCall::Add(std::move(fail));
        return false;
    }
    if (isBusy) kAdsLog.Warning("Rewarded video ad already displayed, subscribed to current shown.");
    const bool isShown = isBusy || ShowRewardedVideoAd();
    if (isShown) Events().rewardedSuccessfulOnceEvent += std::move(successful);
    // Added even when nothing is shown, since the closed handler scheduled by ShowRewardedVideoAd
    // runs it on the next frame.
    Events().rewardedFailOnceEvent += std::move(fail);
    return isShown;
}

bool AdsManager::ShowFullscreen(AdKind kind, IAdManager* manager) {
    if (kind == AdKind::Banner) return false;
    const std::string name = EnumName(kind);
    if (AdsInterop::isFullscreenAdVisible()) {
        kAdsLog.Error("Show {} failed: Fullscreen Ad already visible", name);
        return true;
    }
    if (CountsAsWatched(kind)) {
        // Completed has to be queued before closed, or the close would run the fail callbacks and
        // drop the reward.
        NextFrameCall::Add(&RewardedCompleted);
        NextFrameCall::Add(&RewardedClosed);
        return true;
    }
    if (!manager) {
        kAdsLog.Error("Show {} failed: Ads Manager bridge not created", name);
        return false;
    }
    if (!manager->IsReady(kind)) {
        kAdsLog.Log("Show {} failed. Ad not ready.", name);
        return false;
    }
    Events().lastShown = kind;
    // Raised before Show: a failure reported from inside that call would otherwise lower the flag
    // too early and leave it raised afterwards.
    AdsInterop::SetFullscreenAdVisible(true);
    (kind == AdKind::Rewarded ? OnRewardedShown() : OnInterstitialShown()).Invoke();
    kAdsLog.Log("Call Show {}", name);
    manager->Show(kind);
    return true;
}

// The main and the promo manager both come through here, so their interstitials end in the same
// handlers.
void AdsManager::ListenToInterstitials(IAdManager& manager) {
    manager.interstitial.OnFailedToShow += &InterstitialFailed;
    manager.interstitial.OnClosed += &InterstitialClosed;
}

void AdsManager::ListenToRewardedVideos(IAdManager& manager) {
    manager.rewarded.OnFailedToShow += &RewardedFailed;
    manager.rewarded.OnCompleted += &RewardedCompleted;
    manager.rewarded.OnClosed += &RewardedClosed;
}

}  // namespace nursery
