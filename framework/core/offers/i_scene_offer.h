#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/scenes/scene_names.h"

namespace nursery {

enum class OfferReply : std::uint8_t {
    /// Nothing happened, so the next offer is tried.
    Skipped,
    /// The offer sent the transition to its own scene.
    ShownNoAds,
    /// The offer showed a full-screen ad, and the transition waits until that closes.
    ShowWithAds,
};

/// Something that may happen between two scenes while the screen is dark: a scene of its own, an ad, or just an action.
class ISceneOffer {
public:
    virtual ~ISceneOffer() = default;

    /// An offer with nothing to do in this build is never listed.
    virtual bool IsEmpty() = 0;
    /// An offer that is no longer wanted is dropped when it is next met.
    virtual bool IsValid() = 0;
    /// Higher is tried first.
    virtual int priority() const = 0;
    virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
    /// Asked only of restricted offers. The target is empty when it is not known yet.
    virtual bool CanBeShown(const std::string& current_scene, const std::string& target_scene) = 0;
    virtual SceneNames ScenesList() const = 0;
    /// Empty for an offer without a scene.
    virtual std::string OfferScene() const = 0;
    /// False for an offer that is tried at every transition, true for one that is restricted by `CanBeShown`.
    virtual bool type() const = 0;
};

using SceneOfferPtr = std::shared_ptr<ISceneOffer>;

namespace SceneOfferExtension {

/// Ends an offer's screen: the running transition goes on, or else the trip that the offer interrupted.
void CompleteOffer(ISceneOffer& offer);

}  // namespace SceneOfferExtension

}  // namespace nursery
