/*
 * Puts the rating dialogue between a scene and the transition's target. The conditions are checked
 * first; showing then subscribes to the dialogue's closing, and that event unsubscribes again and
 * completes the offer. `RateMeOffer` adds a count of exits, which rises in the check and is
 * cleared on showing.
 */
#include "framework/services/rate_me/rate_me_offer.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "framework/services/rate_me/rate_me_module.h"

namespace nursery {

void RataMeBaseOffer::AddRateMeInfoToHiddenMenu(std::string& infoBuilder, RataMeBaseOffer* gameOffer) {
    infoBuilder += "Rate Me ";
    if (!gameOffer || gameOffer->IsEmpty()) {
        infoBuilder += gameOffer ? "is <b>disabled!</b>\n" : "is <b>not defined!</b>\n";
        return;
    }
    infoBuilder += fmt::format("after: <b>{} </b>scenes. ", fmt::join(gameOffer->ScenesList(), " "));
    // The largest float stands for an offer that comes once per session, so it must not be printed
    // as seconds.
    const float interval = gameOffer->Interval({});
    infoBuilder += interval == std::numeric_limits<float>::max()
                       ? "<b>Once per session</b>\n"
                       : fmt::format("With interval: <b>{:.0f}</b> sec\n", interval);
}

bool RataMeBaseOffer::IsEmpty() {
    return !Device::Current().IsMobile() || SceneOfferBase::IsEmpty();
}

bool RataMeBaseOffer::CanBeShownFrom(const std::string& current_scene) {
    if (!RateMeModule::IsValidEvaluation()) {
        Log::Warning("Rate me dialogue display limits exceeded. Clear Player prefs to reset limits.");
        return false;
    }
    return SceneOfferBase::CanBeShownFrom(current_scene) && ExtraConditions(current_scene, target_scene()) &&
           IsCanBeShown(current_scene);
}

OfferReply RataMeBaseOffer::OnShow(const std::string& current_scene) {
    // A refused dialogue must not leave a subscription behind, so the handler is bound only after
    // success.
    if (!RateMeModule::SetDialogueState(RateMeModule::DialogState::ShowWithScene)) return OfferReply::Skipped;
    RateMeModule::OnCloseDialogue() += Bind(this, &RataMeBaseOffer::OnCloseDialog);
    OnShowDialog(current_scene, target_scene());
    return OfferReply::ShownNoAds;
}

void RataMeBaseOffer::OnCloseDialog(bool /*positive*/) {
    RateMeModule::OnCloseDialogue() -= Bind(this, &RataMeBaseOffer::OnCloseDialog);
    OnComplete();
}

bool RateMeOffer::CanBeShownFrom(const std::string& current_scene) {
    // The count comes last, so an exit that the base refuses is not counted. With an interval of
    // 3, the calls that pass give 1, 2 and then 3, which shows.
    return RataMeBaseOffer::CanBeShownFrom(current_scene) && ++rate_us_counter >= rate_us_interval;
}

OfferReply RateMeOffer::OnShow(const std::string& current_scene) {
    // Cleared before the attempt, so even a skipped dialogue starts the count again.
    rate_us_counter = 0;
    return RataMeBaseOffer::OnShow(current_scene);
}

}  // namespace nursery
