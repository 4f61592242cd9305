/*
 * Switches the screen's sleep on and off as a side effect of being asked about an offer. It shows
 * nothing, so the offers after it still get their turn.
 */
#include "framework/core/offers/sleepless_scene_base_offer.h"

#include "engine/platform/device.h"

namespace nursery {

void SleeplessSceneBaseOffer::SetNeverSleep(bool neverSleep) {
    Device::Current().SetKeepScreenOn(neverSleep);
}

// Staying awake everywhere is set right here. The answer true then keeps the offer off the list,
// so its TryShow does not undo the setting.
bool SleeplessSceneBaseOffer::IsEmpty() {
    if (!IsNeverSleepScreen()) return ScenesList().empty();
    SetNeverSleep(true);
    return true;
}

bool SleeplessSceneBaseOffer::IsValid() {
    if (!ScenesList().empty()) return true;
    SetNeverSleep(false);
    return false;
}

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current_scene, const std::string& target_scene) {
    if (target_scene != current_scene) SetNeverSleep(IsNotSleep(target_scene));
    return OfferReply::Skipped;
}

}  // namespace nursery
