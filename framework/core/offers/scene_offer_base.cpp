/*
 * Decides whether a transition is sent to an offer's own scene. TryShow rules out unsuitable
 * scenes and offers shown too recently, asks the subclass through OnShow, and then rewrites the
 * running transition's target. When the subclass calls OnComplete, the interval starts anew and
 * the interrupted trip goes on.
 */
#include "framework/core/offers/scene_offer_base.h"

#include "engine/core/clock.h"
#include "engine/platform/device.h"
#include "engine/scene/scene_manager.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/scenes/scene_loader_base.h"

namespace nursery {

OfferReply SceneOfferBase::TryShow(const std::string& current_scene, const std::string& target_scene) {
    const std::string offerScene = OfferScene();
    if (target_scene == offerScene) {
        kSceneLoaderLog.Error(
            "You can't call transition to {}! You must configure offer handler in CustomSettings scripts.", offerScene);
        return OfferReply::Skipped;
    }
    const bool isReload = current_scene == target_scene;
    if (current_scene == offerScene || (isReload && !allowOnSameScene) || !IsDelayShowPassed(current_scene)) {
        return OfferReply::Skipped;
    }
    const OfferReply reply = OnShow(current_scene);
    if (reply != OfferReply::Skipped) SceneLoaderBase::SetTargetScene(offerScene);
    return reply;
}

bool SceneOfferBase::CanBeShownFrom(const std::string& current_scene) {
    return Device::Current().IsOnline() && ScenesList().contains(current_scene);
}

bool SceneOfferBase::IsDelayShowPassed(const std::string& current_scene) {
    // Counted from the close of the last show: closed at 100 with an interval of 65, the offer may
    // show just after 165. The start value is so low that the first show does not wait.
    return Time::Now() > last_show_time + Interval(current_scene);
}

void SceneOfferBase::OnComplete() {
    last_show_time = Time::Now();
    SceneOfferExtension::CompleteOffer(*this);
    OnClose();
}

std::string SceneOfferBase::target_scene() {
    return SceneLoaderBase::GetTargetSceneName();
}

bool SceneOfferBase::IsInvalidOfferScene(const std::string& scene_name) {
    return scene_name.empty() || scene_name == none_scene || !SceneManager::CanLoad(scene_name);
}

}  // namespace nursery
