/*
 * Shows a baby's wish by pairing animator triggers with routines that wait out the clips' lengths.
 * Showing and hiding share one routine handle, so starting either stops the other. Outside the
 * house a showing queues its own hiding at once; in the house the cloud waits for a call to hide
 * it.
 */
#include "game/state/clouds/wish_cloud.h"

#include "engine/content/content.h"
#include "framework/core/utils/clip_utils.h"
#include "game/state/record/progress.h"

namespace nursery {
namespace {

constexpr float kHoldWhenAsked = 1;
constexpr float kHoldByItself = 2;

bool IsInHouse() {
    return Progress::game().CurentScene == Scenes::NewSelectionMenu;
}

}  // namespace

void WishCloud::Wake() {
    _showTrigger = kShowClip;
    _hideHashTrigger = kHideClip;
    _showDuration = Utils::GetClipLength(*_animator, kShowClip);
    _hideDuration = Utils::GetClipLength(*_animator, kHideClip);
}

void WishCloud::ShowCloud(Sprite wishIcon) {
    ShowInCloud(*_wishImage, std::move(wishIcon), transform().WorldScale().x < 0);
    object().SetActive(true);
    // A hide that the animator has not taken up yet would swallow this showing.
    _animator->ResetTrigger(_hideHashTrigger);
    Run(ShowCloudCoroutine());
    // Replaces the routine started just above, whose trigger is set before its first wait; only
    // the wait and OnCloudShown are cut off. The two seconds therefore count from the request and
    // include the opening clip.
    if (!IsInHouse()) HideCloudAutomatic();
}

void WishCloud::HideCloud() {
    Run(HideCloudCoroutine(kHoldWhenAsked));
}

void WishCloud::HideCloudAutomatic() {
    Run(HideCloudCoroutine(kHoldByItself));
}

void WishCloud::Run(Routine routine) {
    ResetAnimationCoroutine();
    _animationCoroutine = StartRoutine(std::move(routine));
}

Routine WishCloud::ShowCloudCoroutine() {
    _animator->SetTrigger(_showTrigger);
    co_await Seconds(_showDuration);
    OnCloudShown.Raise();
}

Routine WishCloud::HideCloudCoroutine(float delay) {
    // The scene is checked when the routine runs, and in the house the delay is ignored.
    if (!IsInHouse()) co_await Seconds(delay);
    co_await HideCloudCoroutine();
}

Routine WishCloud::HideCloudCoroutine() {
    _animator->SetTrigger(_hideHashTrigger);
    co_await Seconds(_hideDuration);
    OnCloudHidden.Raise();
    object().SetActive(false);
}

WishCloud& AddWishCloud(SceneObject& parent, Vec2 place, int order, std::string name) {
    SceneObject& object = parent.AddChild(std::move(name));
    // Inactive before the component is added, because Wake reads clip lengths from `_animator`,
    // which is set only at the end.
    object.SetActive(false);
    object.transform().SetLocalPosition(place);
    Content::Build(object, "sheets/wish_cloud/WishCloud");
    for (const auto& part : object.AllInChildren<SpriteRenderer>()) part->sortingOrder = order;

    // A cloud that is told to hide while it is hiding must not spring back to full size first.
    AnimatorController states("clips/wish_cloud");
    states.Once("Hidden").Once(WishCloud::kShowClip, "Float").Loop("Float").Once(WishCloud::kHideClip);
    // From whatever state it is in, so a new showing can interrupt a hiding.
    states.OnTrigger(WishCloud::kShowClip);
    for (const char* shown : {WishCloud::kShowClip, "Float"}) states.OnTrigger(WishCloud::kHideClip, {}, shown);

    auto& cloud = object.Add<WishCloud>();
    cloud._wishImage = object["Bubble/Wish/Icon"].Get<SpriteRenderer>();
    cloud._animator = object.Add<Animator>(std::move(states));
    return cloud;
}

}  // namespace nursery
