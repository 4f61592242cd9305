#pragma once

#include "engine/ui/rect_transform.h"
#include "framework/services/ads/ad_kinds.h"

namespace nursery {

// The made-up provider's pictures. They lie above the fader and outlive every scene.

/// "Ads/Banner", at the bottom centre.
RectTransform& AddBannerCard();
void PlaceBannerCard(RectTransform& card, BannerPosition position);

/// "Ads/Interstitial" or "Ads/Rewarded". Its button "CloseAd" destroys it.
SceneObject& AddFullscreenCard(AdKind kind);

}  // namespace nursery
