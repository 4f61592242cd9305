/*
 * Tweens the object to a random angle of `cut`, once: the exchange clears `IsClick`, which also
 * stops further touches being taken.
 */
#include "game/rooms/gameroom/rattles/rotate_fan_elemens.h"

#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace nursery::gameroom {
namespace {

constexpr float kTurnSeconds = 0.5f;

}  // namespace

void RotateFanElemens::OnPointerDown(const PointerEvent&) {
    if (!std::exchange(IsClick, false)) return;
    Tween::Rotate(transform(), Random::Pick(cut), kTurnSeconds);
}

}  // namespace nursery::gameroom
