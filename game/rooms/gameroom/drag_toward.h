#pragma once

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/transform.h"

namespace nursery::gameroom {

/// One frame of a dragged piece's way to the finger that holds it, at depth `z`. `speed` is the share of the gap
/// closed in a second, so a large one keeps the piece under the finger.
inline void DragToward(Transform& piece, const PointerEvent& pointer, float speed, float z) {
    const float share = std::clamp(Time::Delta() * speed, 0.0f, 1.0f);
    piece.SetPosition(Vec3(glm::mix(Vec2(piece.Position()), pointer.WorldPosition(), share), z));
}

}  // namespace nursery::gameroom
