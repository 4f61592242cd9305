/*
 * Remembers the last event of the finger that took the tool and ignores other fingers until that
 * one lifts. The pointer events only record where to go; the movement itself is done by
 * `FollowFinger` in the fixed steps.
 */
#include "game/rooms/bathroom/washing/dragged_tool.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace nursery::bathroom {

void DraggedTool::OnPointerDown(const PointerEvent& event) {
    if (isDrag || !IsTakingTouches()) return;
    isDrag = true;
    _holder = event;
    OnTaken();
}

void DraggedTool::OnDrag(const PointerEvent& event) {
    if (IsHeldBy(event)) _holder = event;
}

void DraggedTool::OnPointerUp(const PointerEvent& event) {
    if (!IsHeldBy(event)) return;
    isDrag = false;
    rb2d->transform().SetPosition(StartPoz);
    OnLetGo();
}

void DraggedTool::FollowFinger() {
    // With a step of 0.02 seconds, a speed of 30 covers 0.6 of the way. A speed of 900 would give
    // 18, and without the clamp the tool would shoot far past the finger.
    const float lerpSpeed = std::clamp(Time::kFixedStep * speed, 0.0f, 1.0f);
    rb2d->MovePosition(glm::mix(rb2d->Position(), _holder.WorldPosition(), lerpSpeed));
}

}  // namespace nursery::bathroom
