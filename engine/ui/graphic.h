#pragma once

#include "engine/core/color.h"
#include "engine/ui/rect_transform.h"

namespace nursery {

class Painter;

/// What a canvas draws in a rectangle: an `Image` or a `Text`, one to an object. Parents are drawn beneath their
/// children, and earlier siblings beneath later ones.
class Graphic : public UiComponent {
public:
    Color color;
    /// Whether its rectangle stops touches, however transparent or empty it is. On for images, off for texts.
    bool raycastTarget = true;

    void SetAlpha(float alpha) { color.a = alpha; }

    /// For the canvas. `pose` leads from the object's space to the painter's; `tint` multiplies `color`.
    virtual void Draw(Painter& painter, const Affine& pose, Color tint) const = 0;
};

}  // namespace nursery
