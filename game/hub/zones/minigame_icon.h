#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace nursery::hub {

/// The pulsing picture over a room's zone.
class MinigameIcon final : public Component {
private:
    static constexpr float kSwollenScale = 2.7f;
    static constexpr float kSwellSeconds = 0.5f;

    void Start() override { Tween::Scale(transform(), kSwollenScale, kSwellSeconds).Yoyo(); }
};

}  // namespace nursery::hub
