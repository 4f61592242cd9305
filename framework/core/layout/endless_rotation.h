#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace nursery {

/// Turns its object by the same angle every frame, however long the frame, and also while the game is paused.
class EndlessRotation final : public Component {
public:
    /// Degrees a frame about each axis. A flat object cannot turn about x.
    Vec3 speed{0, 0, 1};

private:
    void Update() override {
        transform().Rotate(speed.z);
        if (speed.y != 0) transform().SetYaw(transform().Yaw() + speed.y);
    }
};

}  // namespace nursery
