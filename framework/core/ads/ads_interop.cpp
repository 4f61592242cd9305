#include "framework/core/ads/ads_interop.h"

#include <utility>

#include "engine/core/immortal.h"
#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "framework/core/timing/next_frame_call.h"

namespace nursery {

namespace {

constexpr std::string_view kEnabledAdTypesInPrefs = "typesadsavailable";

struct AdState {
    AdState() { Init(AdTypeFlags::Everything, AdTypeFlags::None); }

    AdTypeFlags Limited(AdTypeFlags formats) const { return (formats | minimum) & supported; }

    AdTypeFlags Choose() const {
        // Only the sign of the stored value counts.
        if (Preferences::HasKey(kEnabledAdTypesInPrefs)) {
            return Preferences::GetInt(kEnabledAdTypesInPrefs, 1) > 0 ? supported : minimum;
        }
        return enabled == AdTypeFlags::None ? supported : enabled;
    }

    AdTypeFlags Init(AdTypeFlags supportedAds, AdTypeFlags minimumAds) {
        supported = supportedAds;
        minimum = minimumAds;
        const AdTypeFlags chosen = Choose();
        if (enabled == AdTypeFlags::None) return enabled = Limited(chosen);
        Enable(chosen);
        return chosen;
    }

    void Enable(AdTypeFlags formats) {
        formats = Limited(formats);
        if (formats == enabled) return;
        Preferences::SetInt(kEnabledAdTypesInPrefs, formats == minimum ? 0 : static_cast<int>(formats));
        NextFrameCall::SavePrefs();
        enabled = formats;
        enabledAdsChange.Invoke(formats);
    }

    AdTypeFlags enabled = AdTypeFlags::None;
    AdTypeFlags minimum = AdTypeFlags::None;
    AdTypeFlags supported = AdTypeFlags::None;
    bool isChildrenAudience = false;
    bool isMuted = false;
    bool isFullscreenAdVisible = false;
    SafeEvent<AdTypeFlags> enabledAdsChange;
    SafeEvent<bool> mutedSoundsChange;
    SafeEvent<bool> fullscreenAdVisibilityChanged;
};

AdState& State() {
    return Immortal<AdState>();
}

}  // namespace

AdTypeFlags AdsInterop::InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags minimumAds) {
    return State().Init(supportedAds, minimumAds);
}

AdTypeFlags AdsInterop::enabledAds() {
    return State().enabled;
}

void AdsInterop::SetEnabledAds(AdTypeFlags formats) {
    State().Enable(formats);
}

AdTypeFlags AdsInterop::minimumAds() {
    return State().minimum;
}

AdTypeFlags AdsInterop::supportedAds() {
    return State().supported;
}

bool AdsInterop::AllowAdditionalAd() {
    return enabledAds() != AdTypeFlags::None && enabledAds() != minimumAds() && Device::Current().IsMobile();
}

bool AdsInterop::isChildrenAudience() {
    return State().isChildrenAudience;
}

void AdsInterop::SetChildrenAudience(bool isChildren) {
    State().isChildrenAudience = isChildren;
}

bool AdsInterop::muteSounds() {
    return State().isMuted;
}

void AdsInterop::SetMuteSounds(bool isMuted) {
    if (std::exchange(State().isMuted, isMuted) != isMuted) OnMuteSoundsChanged().Invoke(isMuted);
}

bool AdsInterop::isFullscreenAdVisible() {
    return State().isFullscreenAdVisible;
}

void AdsInterop::SetFullscreenAdVisible(bool isVisible) {
    State().isFullscreenAdVisible = isVisible;
    OnFullscreenAdVisibilityChanged().Invoke(isVisible);
}

SafeEvent<AdTypeFlags>& AdsInterop::OnEnabledAdsChanged() {
    return State().enabledAdsChange;
}

SafeEvent<bool>& AdsInterop::OnMuteSoundsChanged() {
    return State().mutedSoundsChange;
}

SafeEvent<bool>& AdsInterop::OnFullscreenAdVisibilityChanged() {
    return State().fullscreenAdVisibilityChanged;
}

}  // namespace nursery
