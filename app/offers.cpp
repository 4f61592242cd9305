#include "app/registry.h"
#include "framework/core/offers/scene_offers.h"
#include "framework/services/scenes/sleepless_scene_offer.h"

namespace nursery {

void RegisterOffers() {
    SceneOffers::InitializeSceneOffer<SleeplessSceneOffer>();
}

}  // namespace nursery
