#pragma once

#include <functional>
#include <ranges>
#include <vector>

#include "framework/core/offers/i_scene_offer.h"

namespace nursery {

/// The offers that transitions try, and the scene names that they leave behind. Part of `SceneLoaderBase`.
class SceneOffers {
public:
    /// For `app/`: one offer of that class is made when the list is first needed.
    template <class Offer>
    static void InitializeSceneOffer() {
        AddMaker([] { return std::make_shared<Offer>(); });
    }

    /// Ignores an offer that is empty or already listed.
    static void AddOffer(const SceneOfferPtr& offer);
    static void RemoveOffer(const SceneOfferPtr& offer);

    template <class T>
    static void RemoveOffers() {
        const auto offers = OffersList();
        for (const SceneOfferPtr& offer : std::views::reverse(offers)) {
            if (dynamic_cast<T*>(offer.get())) RemoveOffer(offer);
        }
    }

    /// The one of lowest priority, or null.
    template <class T>
    static std::shared_ptr<T> FindOffer() {
        InitializeSceneOffers();
        for (const SceneOfferPtr& offer : OffersList()) {
            if (auto match = std::dynamic_pointer_cast<T>(offer)) return match;
        }
        return nullptr;
    }

    /// By ascending priority. Empty until the list is first needed.
    static std::vector<SceneOfferPtr> OffersList();

    /// The scene that a transition last left, not counting the scenes of offers. It is set before the next one wakes.
    static std::string GetPreviousSceneName();
    /// Where the player was heading when an offer redirected the transition; empty otherwise.
    static std::string GetSuspendedSceneName();

    // For transitions.
    /// Tries the offers from the highest priority down, until one shows something.
    static OfferReply CheckAllOffers(const std::string& current_scene, const std::string& target_scene);
    /// The priority of the highest restricted offer that could show, or 0.
    static int GetOfferToShow(const std::string& current_scene, const std::string& target_scene = {});

protected:
    /// For children, only a restricted offer of this priority is tried.
    static inline int priority = 0;

private:
    static void AddMaker(std::function<SceneOfferPtr()> make);
    static void InitializeSceneOffers();
    static SceneOfferPtr FirstOfferThat(const std::function<bool(ISceneOffer&)>& answers);
    static bool ShouldTry(ISceneOffer& offer, const std::string& current_scene, const std::string& target_scene);
    static void TrySetPreviousSceneName(const std::string& name);
};

}  // namespace nursery
