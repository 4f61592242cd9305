#pragma once

#include "engine/scene/component.h"

namespace nursery {

/// Glides its object along a wide scene with the arrow keys, and says so on the screen.
class CameraMovement final : public Component {
private:
    void Update() override;

    float _speed = 0;
    Vec3 _position{0, 0, -2.5f};
};

}  // namespace nursery
