#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace nursery {

/// While active, pushes away every dynamic body that has a collider within reach, sleeping ones included.
class RadialBlast final : public Component {
public:
    // Set by the scene.
    /// In world units.
    float radius = 3.0f;
    /// The same at any distance. Over 0.1 s, 50 gives a body of mass 1 a speed of 5.
    float force = 50.0f;
    LayerMask layers;

private:
    void FixedUpdate() override;
};

}  // namespace nursery
