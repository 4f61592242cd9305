#pragma once

#include <functional>
#include <memory>

#include "framework/core/offers/scene_offer_base.h"
#include "framework/services/scenes/scene_sets.h"

namespace nursery {

/// Base of an offer that sends a transition through the rating dialogue, and on to its target afterwards.
class RataMeBaseOffer : public SceneOfferBase, public Object {
public:
    RataMeBaseOffer() { allowOnSameScene = true; }

    /// A line for the developer menu about a fresh offer of the game's; null stands for a game without one.
    static void AddRateMeInfoToHiddenMenu(std::string& infoBuilder, RataMeBaseOffer* gameOffer);

    int priority() const override { return kPriority; }
    bool type() const override { return true; }
    /// Always, off a phone.
    bool IsEmpty() override;
    bool CanBeShownFrom(const std::string& current_scene) override;

protected:
    OfferReply OnShow(const std::string& current_scene) override;

    // For older subclasses.
    virtual bool ExtraConditions(const std::string& /*current_scene*/, const std::string& /*target_scene*/) {
        return true;
    }
    virtual void OnShowDialog(const std::string& /*current_scene*/, const std::string& /*target_scene*/) {}
    virtual bool IsCanBeShown(const std::string& /*current_scene*/) { return true; }

private:
    static constexpr int kPriority = 50;

    void OnCloseDialog(bool positive);
};

/// Asks for a rating at every third exit from a care room.
class RateMeOffer final : public RataMeBaseOffer {
public:
    static constexpr int rate_us_interval = 3;

    SceneNames ScenesList() const override { return rate_me_after_end; }
    std::string OfferScene() const override { return EnumName(Scenes::RateMeScene); }
    /// Each call counts as an exit.
    bool CanBeShownFrom(const std::string& current_scene) override;

private:
    OfferReply OnShow(const std::string& current_scene) override;

    int rate_us_counter = 0;
    SceneNames rate_me_after_end =
        NamesOf({Scenes::GameRoom, Scenes::BathsRoom, Scenes::Bedroom, Scenes::Diapers, Scenes::Kitchen});
};

}  // namespace nursery
