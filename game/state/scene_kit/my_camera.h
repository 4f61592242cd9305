#pragma once

#include "engine/scene/component.h"

namespace nursery {

/// Zooms the main camera to suit the screen's shape when it wakes. No room has it: they need the whole frame.
class MyCamera final : public Component {
private:
    void Wake() override;

    /// The screen's width over its height, as it was when the camera woke.
    float currAspect = 0;
};

}  // namespace nursery
