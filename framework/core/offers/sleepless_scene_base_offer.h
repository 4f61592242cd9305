#pragma once

#include "framework/core/offers/i_scene_offer.h"

namespace nursery {

/// Base of an offer that keeps the screen awake in the scenes of its list, and lets it sleep in the others.
class SleeplessSceneBaseOffer : public ISceneOffer {
public:
    static void SetNeverSleep(bool neverSleep);
    static void SetSleepTimeout(bool neverSleep) { SetNeverSleep(neverSleep); }

    /// True keeps the screen awake everywhere; the offer is then not needed at transitions.
    virtual bool IsNeverSleepScreen() const { return false; }
    virtual bool IsNotSleep(const std::string& target_scene) const { return ScenesList().contains(target_scene); }

    bool IsEmpty() override;
    bool IsValid() override;
    int priority() const override { return kPriority; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    bool CanBeShown(const std::string&, const std::string&) override { return false; }
    std::string OfferScene() const override { return {}; }
    bool type() const override { return false; }

private:
    static constexpr int kPriority = 80;
};

}  // namespace nursery
