#pragma once

#include "engine/core/color.h"
#include "engine/render/listed.h"
#include "engine/scene/component.h"

namespace nursery {

class Painter;

/// How a renderer answers to the `SpriteMask`s that reach it.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// A component that draws while it is enabled and its object is active.
///
/// A higher sorting order covers a lower one; among equals a smaller z is nearer, and then the later object in the
/// tree. Overlays, and every renderer below an overlay's object, are drawn over the world and in screen pixels.
class Renderer : public Component, public Listed<Renderer> {
public:
    int sortingOrder = 0;
    Color color;
    MaskInteraction maskInteraction = MaskInteraction::None;

    void SetAlpha(float alpha) { color.a = alpha; }

    /// The upright box round what it draws, in the world. It is not drawn while that is out of view.
    virtual Rect Bounds() const = 0;

    /// Must change nothing in the game: frames may go undrawn.
    virtual void Draw(Painter& painter) = 0;

    /// Before anything of the frame is drawn, tells the painter where it will paint fully opaque (`AddCover`), so
    /// that what lies beneath need not be drawn. It is then drawn without a mask from the renderer's own groups.
    virtual void AnnounceCovers(Painter& /*painter*/) const {}

    /// False for one that only stands for other renderers, as a skeleton does for its bones.
    virtual bool DrawsItself() const { return true; }

    virtual bool IsOverlay() const { return false; }
};

}  // namespace nursery
