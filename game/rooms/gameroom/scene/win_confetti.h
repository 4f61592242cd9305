#pragma once

#include "engine/render/particles/particle_system.h"
#include "engine/scene/component.h"

namespace nursery::gameroom {

/// Switches its effect off once the last piece has fallen, so that the next win can show it again.
class SwitchOffWhenDone final : public Component {
    void OnEnable() override {
        Invoke([this] { object().SetActive(false); }, Get<ParticleSystem>().Duration());
    }
};

}  // namespace nursery::gameroom
