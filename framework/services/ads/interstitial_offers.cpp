/*
 * Offers an interstitial on a scene change, either from the current manager or from the promo one.
 * Both offers end in ShowWith, which reports Skipped and leaves OnShow uncalled when the ad could
 * not be shown.
 */
#include "framework/services/ads/interstitial_offers.h"

#include "framework/core/ads/ads_interop.h"
#include "framework/services/ads/ads_manager.h"

namespace nursery {

OfferReply FullscreenAdOffer::ShowWith(IAdManager* manager, const std::string& current_scene) {
    if (!AdsManager::ShowFullscreen(AdKind::Interstitial, manager)) return OfferReply::Skipped;
    OnShow(current_scene);
    return OfferReply::ShowWithAds;
}

OfferReply InterstitialAdsBaseOffer::TryShow(const std::string& current_scene, const std::string&) {
    return ShowWith(AdsManager::current, current_scene);
}

// The list excludes scenes here, whereas for the premium offer it names the only scenes allowed.
bool InterstitialAdsBaseOffer::CanBeShownFrom(const std::string& current_scene) {
    return current_scene != zero_scene && !ScenesList().contains(current_scene) &&
           AdsManager::IsAdReady(AdKind::Interstitial);
}

OfferReply PremiumInterAdBaseOffer::TryShow(const std::string& current_scene, const std::string&) {
    // Repeats the scene check, so a direct call obeys the same rule.
    if (!AdsManager::promo || !CanBeShownFrom(current_scene)) return OfferReply::Skipped;
    return ShowWith(AdsManager::promo, current_scene);
}

bool PremiumInterAdBaseOffer::CanBeShownFrom(const std::string& current_scene) {
    return current_scene != zero_scene && !AdsInterop::AllowAdditionalAd() && ScenesList().contains(current_scene);
}

}  // namespace nursery
