#pragma once

#include "engine/animation/skeleton.h"

namespace nursery::hub {

/// Makes all the parts of a rig answer to sprite masks in one way, from the start.
class SeparatorMaskInteraction final : public Component {
public:
    // Set by the scene.
    Ref<Skeleton> _separator;
    MaskInteraction maskInteraction = MaskInteraction::None;

private:
    void Start() override { _separator->maskInteraction = maskInteraction; }
};

}  // namespace nursery::hub
