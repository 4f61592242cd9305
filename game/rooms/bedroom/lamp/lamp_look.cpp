/*
 * Draws the lamp's two states and moves its cord. `Show` sets a state at once, while `Pull` and
 * `LetGo` return tweens for the caller to await in turn.
 */
#include "game/rooms/bedroom/lamp/lamp_look.h"

namespace nursery::bedroom {
namespace {

constexpr int kLitOrder = 5;
/// Just above the darkness, so that the child finds it.
constexpr int kDarkOrder = 51;
constexpr Color kMoonlit = Color::Hex(0xd8d4f4);

}  // namespace

void LampLook::Show(bool isOn, SceneObject& darkness, SortingGroup& lamp) const {
    _lampHandle->SetLocalPosition(Vec2(_lampHandle->LocalPosition().x, RestingHeight(isOn)));
    darkness.SetActive(!isOn);
    glow->SetActive(isOn);
    lamp.sortingOrder = isOn ? kLitOrder : kDarkOrder;
    for (const auto& part : dimmed) part->color = isOn ? Color() : kMoonlit;
}

// With the default heights, turning on takes the handle from 6.8 to 5.8, and `LetGo` then brings
// it to 6.2. That is where `Show(true)` puts it, so the handle doesn't jump.
Tween LampLook::Pull(bool turnsOn) const {
    return Tween::MoveLocalY(_lampHandle, turnsOn ? _lightOnPullAndPosition : _lightOffPullAndPosition,
                             _lampPullDuration);
}

Tween LampLook::LetGo(bool turnsOn) const {
    return Tween::MoveLocalY(_lampHandle, RestingHeight(turnsOn), _lempReturnDuration);
}

}  // namespace nursery::bedroom
