#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "framework/services/ads/ad_kinds.h"
#include "framework/services/platform_service.h"

namespace nursery {

// What the game needs of an ads provider. Every notice comes on the main thread, and never inside the call that
// caused it.

enum class BannerSize { Unset, Standard, Leaderboard };
enum class AdAudience { Undefined, Children, NotChildren };
NURSERY_ENUM_NAMES(AdAudience, Undefined, Children, NotChildren)
enum class AdConsent { Undefined, Accepted, Denied };
NURSERY_ENUM_NAMES(AdConsent, Undefined, Accepted, Denied)

struct AdImpression {
    AdKind kind = AdKind::Banner;
    std::string network;
    /// May be empty.
    std::string creativeIdentifier;

    std::string Describe() const {
        return creativeIdentifier.empty() ? network : network + "(" + creativeIdentifier + ")";
    }
};

/// What becomes of the ads of one kind. A full-screen show ends with either `OnFailedToShow` or `OnClosed`.
struct AdNotices {
    Event<> OnLoaded;
    Event<const std::string&> OnFailedToLoad;
    Event<const AdImpression&> OnImpression;
    Event<const std::string&> OnFailedToShow;
    Event<> OnClicked;
    /// A video has earned its reward; it is still on the screen.
    Event<> OnCompleted;
    Event<> OnClosed;
};

class IBannerView {
public:
    virtual ~IBannerView() = default;

    AdNotices notices;

    virtual bool IsReady() const = 0;
    virtual BannerPosition Position() const = 0;
    virtual void SetPosition(BannerPosition position) = 0;
    virtual Rect RectInPixels() const = 0;
    virtual void SetActive(bool isActive) = 0;
};

class IAdManager {
public:
    virtual ~IAdManager() = default;

    AdNotices interstitial;
    AdNotices rewarded;

    /// The manager's one banner, made at the first call.
    virtual IBannerView& GetBannerView(BannerSize size) = 0;
    virtual bool IsReady(AdKind kind) const = 0;
    virtual void Show(AdKind kind) = 0;
    virtual void SetEnabled(AdKind kind, bool isEnabled) = 0;
    virtual void EnableAppReturnAds() = 0;
    /// Does nothing where there is no debugger.
    virtual void OpenDebugger() = 0;
};

struct AdsSettings {
    bool isDebugMode = false;
    bool isMuted = false;
    /// An interstitial may stand in for a rewarded video when it pays more.
    bool allowsInterstitialForRewarded = false;
    /// In seconds.
    int interstitialInterval = 90;
    int bannerRefreshInterval = 30;
    AdAudience audience = AdAudience::Children;
    AdConsent consent = AdConsent::Undefined;
};

struct AdsPreset {
    /// With none allowed, a rewarded video would count as watched.
    AdTypeFlags allowedFormats = AdTypeFlags::Everything;
    int managerCount = 1;
    BannerSize bannerSize = BannerSize::Unset;
};

struct AdManagerRequest {
    // Names of mediation extras.
    static constexpr char kDataProcessing[] = "data_processing";
    static constexpr char kAdvertiserTracking[] = "advertiser_tracking";

    int presetIndex = 0;
    AdTypeFlags enabledFormats = AdTypeFlags::None;
    std::map<std::string, std::string> extras;
    Action onInitialized;
};

struct AdsNotSupported : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class IAdsSdk {
public:
    virtual ~IAdsSdk() = default;

    AdsSettings settings;
    AdsPreset preset;

    virtual std::string Version() const = 0;
    /// A preset index has one manager, which lives for the run. Throws `AdsNotSupported`, or any other failure.
    virtual IAdManager& Initialize(const AdManagerRequest& request) = 0;
    virtual void RestartInterstitialInterval() = 0;
    /// Whether the scene shows a banner by the provider's own means.
    virtual bool HasOwnBannerOnScene() const = 0;
    virtual void ValidateIntegration() = 0;
};

using AdsSdk = PlatformService<IAdsSdk>;

}  // namespace nursery
