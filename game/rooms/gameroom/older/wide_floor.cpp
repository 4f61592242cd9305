/*
 * Shifts the listed parts right by half of what the camera shows beyond the frame's shape.
 */
#include "game/rooms/gameroom/older/wide_floor.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace nursery::gameroom::older {
namespace {

constexpr float kFrameAspect = Camera::kFrame.x / Camera::kFrame.y;

}  // namespace

void WideFloor::Wake() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec2 half = camera->HalfSize();
    // Half sizes of 12 by 5 on a 16:9 frame give 12 - 8.89 = 3.11, so 1.56.
    const float shift = kShare * std::max(half.x - half.y * kFrameAspect, 0.0f);
    if (shift == 0) return;
    for (const auto& part : parts) part->transform().Translate({shift, 0});
}

}  // namespace nursery::gameroom::older
