#include "engine/ui/controls/pressable.h"

#include "engine/core/clock.h"
#include "engine/input/event_system.h"

namespace nursery {
namespace {

/// Even the quickest tap is seen to go down.
constexpr float kShortestPressSeconds = 0.07f;
/// So that the very frame of the press shows it.
constexpr float kFirstDepth = 0.3f;
/// The width gives way less than the height.
constexpr Vec2 kSquashShape{0.6f, 1};

// A spring that overshoots once, stepped finely enough to be stable in a long frame.
constexpr float kStiffness = 900;
constexpr float kDamping = 24;
constexpr float kSpringStep = 1.0f / 240;
constexpr float kRestDistance = 0.002f;
constexpr float kRestSpeed = 0.05f;

}  // namespace

void Pressable::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    _secondsToHold = kShortestPressSeconds;
    _depth = std::max(_depth, kFirstDepth);
}

void Pressable::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) Clicked();
}

Vec2 Pressable::DrawnScale() const {
    return 1.0f - kSquashShape * squash * _depth;
}

void Pressable::OnDisable() {
    _depth = _speed = _secondsToHold = 0;
}

void Pressable::Update() {
    const bool isDown = _secondsToHold > 0 || (EventSystem::IsAboutToClick(object()) && IsInteractable());
    const float goal = isDown ? 1 : 0;
    _secondsToHold = std::max(0.0f, _secondsToHold - Time::UnscaledDelta());
    if (std::abs(goal - _depth) < kRestDistance && std::abs(_speed) < kRestSpeed) {
        _depth = goal;
        _speed = 0;
        return;
    }
    const int steps = static_cast<int>(std::ceil(Time::UnscaledDelta() / kSpringStep));
    for (int i = 0; i < steps; ++i) {
        const float step = Time::UnscaledDelta() / static_cast<float>(steps);
        _speed += (kStiffness * (goal - _depth) - kDamping * _speed) * step;
        _depth += _speed * step;
    }
}

}  // namespace nursery
