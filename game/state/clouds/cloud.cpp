/*
 * Opens and closes the thought bubble in timed steps. A request to open sets the clip and the
 * name, then the body appears after 0.4 seconds and the picture after 1.19; a request to close
 * takes both away after 0.53. The enabled state of the body's renderer is the flag that IsShow
 * reads, and both steps that set it also report to the channel's listeners.
 */
#include "game/state/clouds/cloud.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "framework/services/audio/audio_controller.h"

namespace nursery {
namespace {

constexpr float kBodyDelay = 0.4f;
constexpr float kPictureDelay = 1.19f;
constexpr float kClosingSeconds = 0.53f;
constexpr float kSoundVolume = 0.5f;
constexpr float kGrowSeconds = 0.4f;

/// The idle clip loops, so it cannot be the one to grow the cloud.
void GrowWhenShown(Cloud& cloud) {
    Cloud::OnCloudShow() += Bind(cloud, [&body = cloud.animCloud->transform()](bool isShown, const std::string&) {
        if (!isShown) return;
        // OnObject1 enables the body just before it raises this report, so the scale must drop to
        // zero here for the cloud to grow from nothing.
        body.SetLocalScale(0);
        Tween::Scale(body, 1, kGrowSeconds).SetEase(Ease::OutBack);
    });
}

}  // namespace

void ThoughtCloud::Show(bool show, const std::string& name) {
    if (!show) {
        animCloud->SetClip("HideCloudEmpty", /*loop=*/true);
        animCloud->SetClip("PopUpCloud", /*loop=*/true);
        Invoke(&ThoughtCloud::OffObject1, kClosingSeconds);
        return;
    }
    HidePictures();
    animCloud->SetClip("PopUpCloud", /*loop=*/true);
    animCloud->SetClip("Idle", /*loop=*/true);
    nameObj = name;
    Invoke(&ThoughtCloud::OnObject1, kBodyDelay);
    Invoke(&ThoughtCloud::OnObject, kPictureDelay);
    AudioController::PlaySound("ShowCloudNews", StreamGroup::FX, kSoundVolume);
}

void ThoughtCloud::OnObject1() {
    mesh->SetEnabled(true);
    // A copy, because a listener that asks for another picture would change nameObj under the
    // listeners after it.
    _reports.Raise(true, std::string(nameObj));
}

void ThoughtCloud::OnObject() {
    const auto picture = std::ranges::find(oblects, nameObj, [](const auto& each) { return each->name(); });
    // The cloud may have closed since the request: opened at 0 and told to close at 0.5, it loses
    // its body at 1.03, so the picture due at 1.19 stays hidden.
    if (IsShow() && picture != oblects.end()) (*picture)->SetActive(true);
}

void ThoughtCloud::OffObject1() {
    HidePictures();
    mesh->SetEnabled(false);
    _reports.Raise(false, std::string(nameObj));
}

void ThoughtCloud::HidePictures() const {
    for (const auto& picture : oblects) picture->SetActive(false);
}

Cloud& AddCloud(SceneObject& parent, Vec2 place, const std::vector<NamedPicture>& pictures, int order) {
    SceneObject& object = parent.AddChild("Cloud");
    object.transform().SetLocalPosition(place);
    auto& body = object.AddChild("Body").Add<Skeleton>("rigs/cloud");
    body.sortingOrder = order;
    body.SetEnabled(false);

    auto& cloud = object.Add<Cloud>();
    cloud.animCloud = body;
    cloud.mesh = body;
    for (const NamedPicture& picture : pictures) {
        SceneObject& shown = body.Bone("Picture").AddChild(picture.name);
        ShowInCloud(shown.Add<SpriteRenderer>(), picture.sprite, /*isMirrored=*/false);
        shown.SetActive(false);
        cloud.oblects.emplace_back(shown);
    }
    // Only after animCloud is set, since the handler captures its transform here.
    GrowWhenShown(cloud);
    return cloud;
}

}  // namespace nursery
