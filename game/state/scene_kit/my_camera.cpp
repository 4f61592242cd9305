/*
 * Sets the main camera's orthographic size once, from the screen's aspect at waking.
 */
#include "game/state/scene_kit/my_camera.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace nursery {
namespace {

constexpr float kTabletHalfHeight = 4;
constexpr float kPhoneHalfHeight = 3.6f;

/// About 16:10, or 4:3 and narrower.
bool IsTablet(float aspect) {
    // 16:10 is 1.6 and 4:3 is 1.33, so both count as tablets; 3:2, at 1.5, falls between the
    // ranges and counts as a phone.
    return (aspect > 1.55f && aspect < 1.65f) || aspect < 1.4f;
}

}  // namespace

void MyCamera::Wake() {
    currAspect = Screen::Aspect();
    Camera::Main()->SetOrthographicSize(IsTablet(currAspect) ? kTabletHalfHeight : kPhoneHalfHeight);
}

}  // namespace nursery
