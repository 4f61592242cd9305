#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace nursery::gameroom::older {

/// Moves the baby, its toys and the places they stand to the right on a screen wider than 16:9, by a share of the
/// floor gained there. They stand left of the middle, so that the toys come out at the baby's right; the older room,
/// whose lists are mostly closed, would otherwise leave an empty floor at the right. They move once, as this wakes
/// after the camera and before the toys take their places: a phone's screen keeps its shape.
class WideFloor final : public Component {
public:
    /// Of the extra half-width.
    static constexpr float kShare = 0.5f;

    // Set by the scene.
    std::vector<Ref<SceneObject>> parts;

private:
    void Wake() override;
};

}  // namespace nursery::gameroom::older
