#pragma once

#include "engine/render/renderer.h"

namespace nursery {

/// Pins its object to the right edge of the view when it wakes.
class AchorSprite final : public Component {
public:
    /// `Left` goes to the right edge as well, and the corners leave the object where it is.
    enum class Anchor { TopLeft, TopRight, BottomRight, Right, Left };

    // Set by the scene.
    Anchor anchor = Anchor::TopLeft;
    Vec2 ofset{0};  ///< Only its x counts.
    /// What is measured when the object has no sprite.
    Ref<Renderer> mesh;

private:
    void Wake() override;

    /// The object has no sprite renderer, so `mesh` is measured.
    bool Mesh = false;
};

}  // namespace nursery
