#pragma once

#include <limits>

#include "framework/core/offers/i_scene_offer.h"

namespace nursery {

/// Base of offers that send a transition to a scene of their own, at most once in an interval. `ScenesList` holds the
/// scenes on leaving which the offer may show.
class SceneOfferBase : public ISceneOffer {
public:
    static constexpr float default_interval = 65;

    bool IsEmpty() override { return IsInvalidScenesList(ScenesList()) || IsInvalidOfferScene(OfferScene()); }
    bool IsValid() override { return true; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    bool CanBeShown(const std::string& current_scene, const std::string&) override {
        return CanBeShownFrom(current_scene);
    }

    /// While the device is online, from the listed scenes.
    virtual bool CanBeShownFrom(const std::string& current_scene);
    /// Seconds of game time between two shows.
    virtual float Interval(const std::string& /*current_scene*/) { return default_interval; }
    bool IsDelayShowPassed(const std::string& current_scene);

    /// A subclass calls this when its screen closes.
    virtual void OnComplete();

protected:
    /// A subclass shows its prompt here, or answers `Skipped`.
    virtual OfferReply OnShow(const std::string& /*current_scene*/) { return OfferReply::ShownNoAds; }
    virtual OfferReply OnClose() { return OfferReply::Skipped; }

    static std::string target_scene();
    static bool IsInvalidOfferScene(const std::string& scene_name);
    static bool IsInvalidScenesList(const SceneNames& scenes_list) { return scenes_list.empty(); }

    double last_show_time = std::numeric_limits<float>::lowest();
    /// Whether it may show when a scene is loaded again.
    bool allowOnSameScene = false;
};

}  // namespace nursery
