/*
 * Ends an offer by handing it to the running transition or, when there is none, by starting a new
 * one to the scene that the offer's redirect put aside.
 */
#include "framework/core/offers/i_scene_offer.h"

#include "framework/core/logging/quv_debug.h"
#include "framework/core/scenes/scene_loader_base.h"

namespace nursery::SceneOfferExtension {

void CompleteOffer(ISceneOffer& offer) {
    if (const auto transition = SceneLoaderBase::GetTransitionHandler()) return transition->CompleteOffer(offer);
    kSceneLoaderLog.Log("Complete Offer and continue load: {}", SceneLoaderBase::GetSuspendedSceneName());
    SceneLoaderBase::SwitchToScene(SceneLoaderBase::GetSuspendedSceneName());
}

}  // namespace nursery::SceneOfferExtension
