#pragma once

#include "framework/core/offers/i_scene_offer.h"
#include "framework/services/scenes/scene_sets.h"

namespace nursery {

class IAdManager;

/// What the offers that show an interstitial in the dark of a transition have in common.
class FullscreenAdOffer : public ISceneOffer {
public:
    bool IsValid() override { return true; }
    bool type() const override { return true; }
    std::string OfferScene() const override { return {}; }
    bool CanBeShown(const std::string& current_scene, const std::string&) override {
        return CanBeShownFrom(current_scene);
    }
    virtual bool CanBeShownFrom(const std::string& current_scene) = 0;

protected:
    virtual void OnShow(const std::string& /*current_scene*/) {}
    OfferReply ShowWith(IAdManager* manager, const std::string& current_scene);
};

/// An interstitial on leaving any scene but those of its list, if one is loaded.
class InterstitialAdsBaseOffer : public FullscreenAdOffer {
public:
    bool IsEmpty() override { return false; }
    int priority() const override { return kPriority; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    bool CanBeShownFrom(const std::string& current_scene) override;

private:
    static constexpr int kPriority = -300;
};

class InterstitialAdsOffer final : public InterstitialAdsBaseOffer {
public:
    SceneNames ScenesList() const override { return not_allowed_interstitial; }

private:
    SceneNames not_allowed_interstitial =
        NamesOf({Scenes::None, Scenes::MainMenu, Scenes::RateMeScene, Scenes::HomeADSBox});
};

/// The promo manager's interstitial on leaving the scenes of its list, while ads are reduced to the minimum.
class PremiumInterAdBaseOffer : public FullscreenAdOffer {
public:
    bool IsEmpty() override { return ScenesList().empty(); }
    int priority() const override { return kPriority; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    bool CanBeShownFrom(const std::string& current_scene) override;

private:
    static constexpr int kPriority = -290;
};

/// It lists no scene, so the loader drops it.
class PremiumInterAdOffer final : public PremiumInterAdBaseOffer {
public:
    SceneNames showInterAfterScenes;

    SceneNames ScenesList() const override { return showInterAfterScenes; }
};

}  // namespace nursery
