#include "app/registry.h"
#include "framework/core/offers/scene_offers.h"

namespace nursery {

void RegisterOffers() {
    // One line for each class of offer: SceneOffers::InitializeSceneOffer<Offer>();
}

}  // namespace nursery
