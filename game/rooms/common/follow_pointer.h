#pragma once

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/scene/transform.h"

namespace nursery {

/// One frame of a held thing's way to the finger, plus `offset`. `speed` is the share of the gap closed in a second.
inline void FollowPointer(Transform& held, float speed, Vec2 offset = Vec2(0)) {
    const float share = std::clamp(Time::Delta() * speed, 0.0f, 1.0f);
    held.SetPosition(glm::mix(Vec2(held.Position()), Input::MouseWorldPosition() + offset, share));
}

}  // namespace nursery
