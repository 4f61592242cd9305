#pragma once

#include "engine/input/handlers.h"
#include "engine/render/particles/particle_system.h"

namespace nursery::hub {

/// A ball that jumps away from the finger.
class PinataBoll final : public Component, public IPointerDownHandler {
public:
    // Set by the scene.
    Ref<ParticleSystem> _boom;

    void OnPointerDown(const PointerEvent& event) override;
};

}  // namespace nursery::hub
