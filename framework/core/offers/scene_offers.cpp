/*
 * Keeps the one list of offers and walks it for transitions. Registered makers are turned into
 * offers when the list is first needed, and empty offers are thrown away. CheckAllOffers tries the
 * rest through FirstOfferThat, then records the previous scene and the suspended one, to which
 * CompleteOffer can return. For children, GetFadeType picks a priority beforehand, and ShouldTry
 * holds restricted offers to it.
 */
#include "framework/core/offers/scene_offers.h"

#include <algorithm>

#include "engine/core/immortal.h"
#include "framework/core/ads/ads_interop.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/scenes/scene_loader_base.h"

namespace nursery {

namespace {

struct OfferState {
    std::vector<std::function<SceneOfferPtr()>> makers;
    bool isInitialized = false;
    std::vector<SceneOfferPtr> offers_list;
    std::string previous_scene = none_scene;
    std::string suspended_scene;
};

OfferState& State() {
    return Immortal<OfferState>();
}

bool IsListed(const SceneOfferPtr& offer) {
    return std::find(State().offers_list.begin(), State().offers_list.end(), offer) != State().offers_list.end();
}

std::string Describe(const ISceneOffer& offer) {
    return TypeName(typeid(offer)) + ":" + offer.OfferScene();
}

}  // namespace

void SceneOffers::AddMaker(std::function<SceneOfferPtr()> make) {
    State().makers.push_back(std::move(make));
}

void SceneOffers::InitializeSceneOffers() {
    // The makers are taken out first, so each runs once even if making an offer leads back here.
    // One added later runs at the next call.
    for (const auto& make : std::exchange(State().makers, {})) {
        kSceneLoaderLog.Attempt("create offer", [&] {
            if (auto offer = make(); !offer->IsEmpty()) State().offers_list.push_back(std::move(offer));
        });
    }
    if (!std::exchange(State().isInitialized, true)) {
        kSceneLoaderLog.Log("Initialize Scene Offers count: {}", State().offers_list.size());
    }
}

void SceneOffers::AddOffer(const SceneOfferPtr& offer) {
    if (!offer || offer->IsEmpty()) return;
    InitializeSceneOffers();
    if (IsListed(offer)) return;
    State().offers_list.push_back(offer);
    kSceneLoaderLog.Log("Add Scene Offer: {}", Describe(*offer));
}

void SceneOffers::RemoveOffer(const SceneOfferPtr& offer) {
    if (!offer || !State().isInitialized) return;
    kSceneLoaderLog.Log("Remove Scene Offer: {}", Describe(*offer));
    // The copy matters: the argument may refer to an element of this very list, which erasing
    // could overwrite during the comparison.
    std::erase(State().offers_list, SceneOfferPtr(offer));
}

std::vector<SceneOfferPtr> SceneOffers::OffersList() {
    auto offers = State().offers_list;
    // Equal priorities keep the order of adding, and FirstOfferThat walks backwards, so the later
    // one goes first: A 10, B 80, C 80 are tried as C, B, A.
    std::stable_sort(offers.begin(), offers.end(), [](auto& a, auto& b) { return a->priority() < b->priority(); });
    return offers;
}

std::string SceneOffers::GetPreviousSceneName() {
    return State().previous_scene;
}

std::string SceneOffers::GetSuspendedSceneName() {
    return State().suspended_scene;
}

OfferReply SceneOffers::CheckAllOffers(const std::string& current_scene, const std::string& target_scene) {
    InitializeSceneOffers();
    if (!State().offers_list.empty()) kSceneLoaderLog.Log("Check Scene Offers found: {}", State().offers_list.size());

    // A copy, because an offer that redirects changes the transition's own target.
    const std::string target = target_scene;
    OfferReply reply = OfferReply::Skipped;
    // A skip or an exception leaves reply at Skipped, so whenever reply is something else, shown
    // is not null.
    const SceneOfferPtr shown = FirstOfferThat([&](ISceneOffer& offer) {
        if (ShouldTry(offer, current_scene, target)) reply = offer.TryShow(current_scene, target);
        return reply != OfferReply::Skipped;
    });
    if (reply == OfferReply::ShownNoAds) {
        kSceneLoaderLog.Log("Scene Offer redirect to {}: {}", SceneLoaderBase::GetTargetSceneName(), Describe(*shown));
    } else if (reply == OfferReply::ShowWithAds) {
        kSceneLoaderLog.Log("Scene Offer Shown with Ads: {}", Describe(*shown));
    }
    // Going from Menu to Level with a redirect to Shop stores Level here and Menu as the previous
    // scene. Leaving Shop for Level without another redirect clears this name and keeps Menu, as
    // Shop belongs to a listed offer.
    State().suspended_scene = reply == OfferReply::ShownNoAds ? target : "";
    TrySetPreviousSceneName(current_scene);
    return reply;
}

int SceneOffers::GetOfferToShow(const std::string& current_scene, const std::string& target_scene) {
    InitializeSceneOffers();
    const SceneOfferPtr found = FirstOfferThat(
        [&](ISceneOffer& offer) { return offer.type() && offer.CanBeShown(current_scene, target_scene); });
    return found ? found->priority() : 0;
}

SceneOfferPtr SceneOffers::FirstOfferThat(const std::function<bool(ISceneOffer&)>& answers) {
    const auto offers = OffersList();
    if (offers.empty()) kSceneLoaderLog.Log("Check Scene Offers skipped, offers not found");
    for (const SceneOfferPtr& offer : std::views::reverse(offers)) {
        // The walk uses a sorted copy, so the list may change meanwhile. An offer that an earlier
        // one removed is passed over here.
        if (!IsListed(offer)) continue;
        try {
            if (!offer->IsValid()) {
                kSceneLoaderLog.Log("Check Scene Offers removed invalid: {}", Describe(*offer));
                std::erase(State().offers_list, offer);
            } else if (answers(*offer)) {
                return offer;
            }
        } catch (const std::exception& e) {
            kSceneLoaderLog.Exception("offer", e);
        }
    }
    kSceneLoaderLog.Log("All Offers are checked and skipped");
    return nullptr;
}

bool SceneOffers::ShouldTry(ISceneOffer& offer, const std::string& current_scene, const std::string& target_scene) {
    if (!offer.type()) return true;
    // Children skip this question: GetFadeType asked it earlier, when it chose the priority
    // compared below.
    if (!AdsInterop::isChildrenAudience() && offer.CanBeShown(current_scene, target_scene)) return true;
    return offer.priority() == priority;
}

void SceneOffers::TrySetPreviousSceneName(const std::string& name) {
    const auto& offers = State().offers_list;
    if (std::none_of(offers.begin(), offers.end(), [&](auto& offer) { return offer->OfferScene() == name; })) {
        State().previous_scene = name;
    }
}

}  // namespace nursery
