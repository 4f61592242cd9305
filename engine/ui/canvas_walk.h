#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace nursery {

/// An active object of a canvas, with what the objects above it hand down.
struct UiElement {
    SceneObject* object = nullptr;
    const Graphic* graphic = nullptr;  ///< Null if disabled, as is `mask`.
    const Mask* mask = nullptr;
    Color tint;
    bool blocksRaycasts = true;
    /// Bends the world for drawing only: the squash of the controls on and above it.
    Affine squash;
};

class IUiVisitor {
public:
    virtual ~IUiVisitor() = default;

    virtual void Visit(const UiElement& element) = 0;
    /// These enclose the visits to what is below a mask.
    virtual void EnterMask(const UiElement& element) = 0;
    virtual void LeaveMask() = 0;
};

/// Visits a canvas's elements from the bottom up, leaving out the canvases within it. Allocates nothing.
void WalkCanvas(const Canvas& canvas, IUiVisitor& visitor);

/// The element that a walk would visit on that object, with what the objects above it hand down.
UiElement DescribeElement(SceneObject& object);

/// Leads from the element's space to the painter's, as it is drawn.
inline Affine DrawnPose(const UiElement& element) {
    return element.squash * element.object->transform().LocalToWorld();
}

}  // namespace nursery
