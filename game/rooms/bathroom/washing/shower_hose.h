#pragma once

#include "engine/scene/component.h"

namespace nursery::bathroom {

/// Hangs the `LineRenderer` of its object in a slack curve from there to the shower's handle.
class ShowerHose final : public Component {
public:
    // Set by the scene.
    Ref<Transform> handleEnd;

private:
    void LateUpdate() override;
};

}  // namespace nursery::bathroom
