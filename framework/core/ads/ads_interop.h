#pragma once

#include "framework/core/ads/ad_type_flags.h"
#include "framework/core/events/safe_event.h"

namespace nursery {

/// The little that the core must know about advertising. The ads module and the audio core write it.
class AdsInterop {
public:
    /// Sets the two limits, and chooses the enabled formats from them and the preferences.
    static AdTypeFlags InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags minimumAds);

    /// Always within the supported formats, and with all of the minimum that is supported.
    static AdTypeFlags enabledAds();
    static void SetEnabledAds(AdTypeFlags formats);
    static AdTypeFlags minimumAds();
    static AdTypeFlags supportedAds();
    /// True on a phone on which more than the minimum is enabled.
    static bool AllowAdditionalAd();

    static bool isChildrenAudience();
    static void SetChildrenAudience(bool isChildren);

    static bool muteSounds();
    static void SetMuteSounds(bool isMuted);

    static bool isFullscreenAdVisible();
    /// Raises its event also when the value stays the same: that is how a failed ad reports its end.
    static void SetFullscreenAdVisible(bool isVisible);

    static SafeEvent<AdTypeFlags>& OnEnabledAdsChanged();
    static SafeEvent<bool>& OnMuteSoundsChanged();
    static SafeEvent<bool>& OnFullscreenAdVisibilityChanged();
};

}  // namespace nursery
