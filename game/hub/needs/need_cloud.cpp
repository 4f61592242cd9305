/*
 * Keeps the need apart from the cloud's visibility, so that a need set while the cloud is disabled
 * appears once it is enabled.
 */
#include "game/hub/needs/need_cloud.h"

#include "engine/tween/tween.h"

namespace nursery::hub {

namespace {

constexpr float kSwell = 1.07f;
constexpr float kSwellSeconds = 0.8f;

}  // namespace

void NeedCloud::Start() {
    Tween::Scale(transform(), kSwell, kSwellSeconds).SetEase(Ease::InOutSine).Yoyo();
}

void NeedCloud::Show(Task shown, NeedsInCloud needsInCloud) {
    task = shown;
    _targetNeed = needsInCloud;
    _isVisible = true;
    if (IsEnabled()) Show();
    SetVisual();
}

void NeedCloud::Enable() {
    SetEnabled(true);
    if (_isVisible) Show();
}

void NeedCloud::Disable() {
    SetEnabled(false);
    // The need and its visible flag are kept, which lets Enable bring the cloud back.
    Hide();
}

void NeedCloud::SetVisual() {
    for (const CloudNeedData& picture : _data) {
        // A need without a picture leaves the former sprite in place.
        if (picture._need == _targetNeed) _needSprite->sprite = picture._sprite;
    }
}

}  // namespace nursery::hub
