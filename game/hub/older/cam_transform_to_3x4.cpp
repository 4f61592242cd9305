#include "game/hub/older/cam_transform_to_3x4.h"

#include <cmath>

#include "framework/core/utils/scene_utils.h"

namespace nursery::hub {
namespace {

constexpr float kNarrowAspect = 4.0f / 3;
constexpr float kWideAspect = 16.0f / 9;

}  // namespace

void C_CamTransformTo3x4::Wake() {
    const float delta = Utils::GetAspectDelta(kNarrowAspect, kWideAspect);
    // The scene is laid out for 16:9, whose view is just the frame.
    const float laidOut = Camera::kFrame.y / 2;
    Get<Camera>().SetOrthographicSize(laidOut + std::abs((1 - delta) * corrVal));
}

}  // namespace nursery::hub
