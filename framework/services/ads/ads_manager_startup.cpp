/*
 * Starts the ads provider some seconds after boot and wires it to the game. AwakeManager first
 * drops what an earlier boot left, then schedules CreateManagers, which builds the main manager,
 * sets the shared pointers, subscribes the handlers and last tries for a promo manager. If the
 * main manager does not start, it stops there and the pointers stay null. Later changes of enabled
 * formats and mute reach the provider through the two Forward handlers.
 */
#include "engine/core/immortal.h"
#include "framework/core/ads/ads_interop.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/settings/quv_settings.h"
#include "framework/core/startup/awake_static.h"
#include "framework/core/timing/delayed_call_handler.h"
#include "framework/services/ads/ads_manager.h"
#include "framework/services/ads/banner/banner_lifecycle.h"

namespace nursery {

namespace {

constexpr float kCreationDelay = 5;
constexpr int kPromoPresetIndex = 1;

/// The provider that the manager's pointers point into, kept alive while they do: the services may be made again.
struct Started {
    std::shared_ptr<IAdsSdk> provider;
};

/// Such as "Small, Rewarded".
std::string Describe(AdTypeFlags formats) {
    // These two have names of their own; the loop would give None an empty text.
    if (formats == AdTypeFlags::None || formats == AdTypeFlags::Everything) return EnumName(formats);
    std::vector<std::string> names;
    for (const AdKind kind : EnumValues<AdKind>()) {
        if ((formats & FlagOf(kind)) != AdTypeFlags::None) names.push_back(EnumName(FlagOf(kind)));
    }
    return fmt::format("{}", fmt::join(names, ", "));
}

// Uses current unchecked: CreateManagers subscribes this only after setting it, and ForgetManagers
// unsubscribes it before clearing it.
void ForwardEnabledFormats(AdTypeFlags formats) {
    kAdsLog.Log("Call Enabled Ads Changed to {}", Describe(formats));
    for (const AdKind kind : EnumValues<AdKind>()) {
        AdsManager::current->SetEnabled(kind, (formats & FlagOf(kind)) != AdTypeFlags::None);
    }
    AdsManager::OnAdsEnabled().Invoke(AdsInterop::AllowAdditionalAd());
}

void ForwardMute(bool isMuted) {
    kAdsLog.Log("Call Mute Sounds Changed to {}", TrueOrFalse(isMuted));
    AdsSdk::Get().settings.isMuted = isMuted;
}

// Any std::exception ends as a logged error and null, so a failed start leaves the caller without
// a manager instead of stopping the game.
IAdManager* Initialize(const AdManagerRequest& request) {
    try {
        return &AdsSdk::Get().Initialize(request);
    } catch (const AdsNotSupported& e) {
        kAdsLog.Error("{}", e.what());
    } catch (const std::exception& e) {
        kAdsLog.Exception("Initialization", e);
    }
    return nullptr;
}

}  // namespace

void AdsManager::AwakeManager() {
    ForgetManagers();
    AwakeStatic::Done();
    kAdsLog.SetEnabled(AdsSdk::Get().settings.isDebugMode);
    DelayedCallHandler::DelayedCallScaled(&CreateManagers, kCreationDelay);
}

IAdManager* AdsManager::BuildMainManager() {
    const IAdsSdk& sdk = AdsSdk::Get();
    // A size set earlier wins, then the preset's, then Standard.
    if (bannerSize == BannerSize::Unset) bannerSize = sdk.preset.bannerSize;
    if (bannerSize == BannerSize::Unset) bannerSize = BannerSize::Standard;
    const AdTypeFlags supported = sdk.preset.allowedFormats;
    const AdTypeFlags enabled = AdsInterop::InitAndGetAd(supported, QuvSettings::settings().minimum_ads);
    const char* const mayTrack = sdk.settings.consent == AdConsent::Denied ? "0" : "1";
    // Only formats both enabled and supported are requested: interstitial and rewarded (2 + 4)
    // against banner and rewarded (1 + 4) leaves rewarded (4).
    return Initialize(
        {.enabledFormats = enabled & supported,
         .extras = {{AdManagerRequest::kDataProcessing, "LDU"}, {AdManagerRequest::kAdvertiserTracking, mayTrack}}});
}

void AdsManager::ForgetManagers() {
    // The handlers go first, since ForwardEnabledFormats needs current, and the provider last,
    // since the pointers point into it.
    AdsInterop::OnEnabledAdsChanged() -= &ForwardEnabledFormats;
    AdsInterop::OnMuteSoundsChanged() -= &ForwardMute;
    current = promo = nullptr;
    bannerView = nullptr;
    Immortal<Started>().provider = nullptr;
}

void AdsManager::CreateManagers() {
    Immortal<Started>().provider = AdsSdk::Share();
    IAdsSdk& sdk = AdsSdk::Get();
    if (QuvSettings::settings().interstitial_ad_startup_delay) sdk.RestartInterstitialInterval();
    sdk.settings.allowsInterstitialForRewarded = true;
    current = BuildMainManager();
    if (!current) return;

    AdsInterop::OnEnabledAdsChanged() += &ForwardEnabledFormats;
    AdsInterop::OnMuteSoundsChanged() += &ForwardMute;
    sdk.settings.isMuted = AdsInterop::muteSounds();  // The saved mute was set long before now.

    bannerView = &current->GetBannerView(bannerSize);
    bannerView->notices.OnImpression += [] { kAdsLog.Log("Callback Banner Ad Shown"); };
    bannerView->notices.OnFailedToLoad +=
        [](const std::string& error) { kAdsLog.Log("Callback Banner Ad Failed to Show with error: {}", error); };
    // Impressions of all three formats save the network that served them, for GetInfoLastActiveAd.
    for (AdNotices* notices : {&bannerView->notices, &current->interstitial, &current->rewarded}) {
        notices->OnImpression += &RecordImpression;
    }
    ListenToInterstitials(*current);
    ListenToRewardedVideos(*current);

    if (sdk.settings.audience == AdAudience::Children) {
        AdsInterop::SetChildrenAudience(true);
    } else {
        current->EnableAppReturnAds();
    }
    // Comes after bannerView is set, without which SetBannerActive could raise only the hidden
    // event.
    BaseBannerLifecycle::Current().RestoreImpression();

    const bool hasInterstitials = (sdk.preset.allowedFormats & AdTypeFlags::Interstitial) != AdTypeFlags::None;
    // Index 1 needs at least two managers in the preset; with one, 1 <= 1 returns here.
    if (!hasInterstitials || sdk.preset.managerCount <= kPromoPresetIndex) return;
    promo = Initialize({.presetIndex = kPromoPresetIndex, .enabledFormats = AdTypeFlags::Interstitial});
    if (promo) ListenToInterstitials(*promo);
}

}  // namespace nursery
