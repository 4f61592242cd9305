#pragma once

#include "engine/scene/component.h"
#include "engine/ui/debug_gui.h"

namespace nursery {

/// Glides its object along a wide scene with the arrow keys, and says so on the screen.
class CameraMovement final : public Component {
private:
    void Update() override;

    float m_CameraSpeed = 0;
    Vec3 m_CameraPosition{0, 0, -2.5f};
    /// The hint's look: large white letters along the top.
    GuiStyle m_Style{.fontSize = 32, .alignment = TextAnchor::UpperCenter};
};

}  // namespace nursery
