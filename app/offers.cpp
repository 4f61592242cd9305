/*
 * Sets up the scene offers by type alone, in the order written: the sleepless scene, the rating
 * request, and then the two interstitial ads.
 */
#include "app/registry.h"
#include "framework/core/offers/scene_offers.h"
#include "framework/services/ads/interstitial_offers.h"
#include "framework/services/rate_me/rate_me_offer.h"
#include "framework/services/scenes/sleepless_scene_offer.h"

namespace nursery {

void RegisterOffers() {
    SceneOffers::InitializeSceneOffer<SleeplessSceneOffer>();
    SceneOffers::InitializeSceneOffer<RateMeOffer>();
    SceneOffers::InitializeSceneOffer<PremiumInterAdOffer>();
    SceneOffers::InitializeSceneOffer<InterstitialAdsOffer>();
}

}  // namespace nursery
