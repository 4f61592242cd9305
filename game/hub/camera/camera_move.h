#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace nursery::hub {

/// Pans the camera on its object along the house as the child drags, and glides it to a place.
class CameraMove final : public Component {
public:
    bool CanMove = true;

    // Set by the scene.
    /// The share of the way to the finger's place that it covers in a second.
    float _speed = 1;
    /// The limits of its centre.
    Ref<Transform> _leftBorder;
    Ref<Transform> _rightBorder;

    void MoveTo(Vec2 position);
    void SetStartPos(Vec2 position) { _startPos = position; }

private:
    void LateUpdate() override;
    void OnDisable() override { _startPos.reset(); }
    float WithinLimits(float x) const;

    /// The point of the house that the finger holds, while it pans.
    std::optional<Vec2> _startPos;
    /// Where the camera's centre closes on while it pans.
    float _targetPosition = 0;
    Tween _moveTween;
};

/// Moves an end of the house in to where the camera's centre must stop.
class CameraBorderMove final : public Component {
public:
    // Set by the scene.
    bool _isLeft = true;

private:
    void Start() override;
};

}  // namespace nursery::hub
