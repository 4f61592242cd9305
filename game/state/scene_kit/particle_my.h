#pragma once

#include "engine/scene/component.h"

namespace nursery {

/// Pins an effect to a bottom corner of the view when it is activated, and switches it off after a while.
class ParticleMy final : public Component {
public:
    enum class Achor { Rigth, Left, None };

    // Set by the scene.
    float TimeToOffObject = 0;  ///< 0 is never.
    Achor Direction = Achor::None;

private:
    void OnEnable() override;
    void Update() override;

    float timeToOffObject = 0;
};

}  // namespace nursery
