/*
 * Keeps the advertising state in one shared object, behind static functions that read it, change
 * it and hand out its events. Requests for enabled formats pass through the supported and minimum
 * limits before they are stored. A change is then written to the preferences and announced.
 * Setters store the new value before they raise an event, so a listener that reads the state back
 * sees the new one.
 */
#include "framework/core/ads/ads_interop.h"

#include <utility>

#include "engine/core/immortal.h"
#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "framework/core/timing/next_frame_call.h"

namespace nursery {

namespace {

constexpr std::string_view enabledAdTypesInPrefs = "typesadsavailable";

struct AdState {
    // Makes a first choice from the preferences, so the enabled formats can be read before
    // `InitAndGetAd` sets the real limits.
    AdState() { Init(AdTypeFlags::Everything, AdTypeFlags::None); }

    // The order matters: support has the last word, even over the minimum. With Small and Rewarded
    // supported and Small as minimum, a request for Interstitial gives (2 | 1) & 5 = 1, so Small
    // alone.
    AdTypeFlags Limited(AdTypeFlags formats) const { return (formats | minimumAds) & supportedAds; }

    AdTypeFlags Choose() const {
        // Only the sign of the stored value counts.
        if (Preferences::HasKey(enabledAdTypesInPrefs)) {
            // A stored 5 therefore brings back all supported formats, not just Small and Rewarded.
            return Preferences::GetInt(enabledAdTypesInPrefs, 1) > 0 ? supportedAds : minimumAds;
        }
        return enabledAdsFlags == AdTypeFlags::None ? supportedAds : enabledAdsFlags;
    }

    AdTypeFlags Init(AdTypeFlags supported, AdTypeFlags minimum) {
        supportedAds = supported;
        minimumAds = minimum;
        const AdTypeFlags chosen = Choose();
        // With nothing enabled yet, the choice is taken over silently: no preference is written
        // and no event raised.
        if (enabledAdsFlags == AdTypeFlags::None) return enabledAdsFlags = Limited(chosen);
        Enable(chosen);
        return chosen;
    }

    void Enable(AdTypeFlags formats) {
        formats = Limited(formats);
        if (formats == enabledAdsFlags) return;
        // The minimum is written as 0 so that `Choose` finds it again. A minimum of Small, stored
        // as its own value 1, would be read back as everything supported.
        Preferences::SetInt(enabledAdTypesInPrefs, formats == minimumAds ? 0 : static_cast<int>(formats));
        NextFrameCall::SavePrefs();
        enabledAdsFlags = formats;
        enabledAdsChange.Invoke(formats);
    }

    SafeEvent<AdTypeFlags> enabledAdsChange;
    SafeEvent<bool> mutedSoundsChange;
    SafeEvent<bool> fullscreenAdVisibilityChanged;
    AdTypeFlags enabledAdsFlags = AdTypeFlags::None;
    bool muteSoundsField = false;
    bool fullscreenAdVisibleField = false;
    bool children_audience = false;
    /// Stay enabled in any case.
    AdTypeFlags minimumAds = AdTypeFlags::None;
    AdTypeFlags supportedAds = AdTypeFlags::None;
};

AdState& State() {
    return Immortal<AdState>();
}

}  // namespace

AdTypeFlags AdsInterop::InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags minimumAds) {
    return State().Init(supportedAds, minimumAds);
}

AdTypeFlags AdsInterop::enabledAds() {
    return State().enabledAdsFlags;
}

void AdsInterop::SetEnabledAds(AdTypeFlags formats) {
    State().Enable(formats);
}

AdTypeFlags AdsInterop::minimumAds() {
    return State().minimumAds;
}

AdTypeFlags AdsInterop::supportedAds() {
    return State().supportedAds;
}

bool AdsInterop::AllowAdditionalAd() {
    return enabledAds() != AdTypeFlags::None && enabledAds() != minimumAds() && Device::Current().IsMobile();
}

bool AdsInterop::isChildrenAudience() {
    return State().children_audience;
}

void AdsInterop::SetChildrenAudience(bool isChildren) {
    State().children_audience = isChildren;
}

bool AdsInterop::muteSounds() {
    return State().muteSoundsField;
}

void AdsInterop::SetMuteSounds(bool isMuted) {
    // Stores first and raises the event only on a real change, so repeated calls with the same
    // value are silent.
    if (std::exchange(State().muteSoundsField, isMuted) != isMuted) OnMuteSoundsChanged().Invoke(isMuted);
}

bool AdsInterop::isFullscreenAdVisible() {
    return State().fullscreenAdVisibleField;
}

void AdsInterop::SetFullscreenAdVisible(bool isVisible) {
    State().fullscreenAdVisibleField = isVisible;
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
