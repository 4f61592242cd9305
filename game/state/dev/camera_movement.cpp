/*
 * Turns the arrow keys into a push on a speed that drag wears down, moves the object by that speed
 * between two ends, and draws the hint.
 */
#include "game/state/dev/camera_movement.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/debug_gui.h"

namespace nursery {
namespace {

constexpr float kDrag = 1.5f;
constexpr float kAcceleration = 10;
constexpr float kTopSpeed = 10;
constexpr float kLeftEnd = -34;
constexpr float kRightEnd = 33;
constexpr float kLabelHeight = 100;

float Steering() {
    if (Input::IsKeyHeld(Key::LeftArrow)) return -1;
    return Input::IsKeyHeld(Key::RightArrow) ? 1 : 0;
}

}  // namespace

void CameraMovement::Update() {
    const float seconds = Time::Delta();
    m_CameraSpeed -= m_CameraSpeed * kDrag * seconds;
    // Drag balances the push at 10 / 1.5, about 6.7 units a second. Held steering settles there in
    // short frames; the limit matters when one long frame adds a large step.
    m_CameraSpeed = std::clamp(m_CameraSpeed + Steering() * kAcceleration * seconds, -kTopSpeed, kTopSpeed);
    m_CameraPosition.x = std::clamp(m_CameraPosition.x + m_CameraSpeed * seconds, kLeftEnd, kRightEnd);
    transform().SetPosition(m_CameraPosition);
    DebugGui::Label({0, 0, Screen::Width(), kLabelHeight}, "Use LEFT and RIGHT arrow to move with the camera.",
                    m_Style);
}

}  // namespace nursery
