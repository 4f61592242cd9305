#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/fill_method.h"
#include "engine/ui/graphic.h"

namespace nursery {

/// A sprite whose frame is stretched over the rectangle; one with borders is sliced. Without a sprite nothing is drawn.
class Image : public Graphic {
public:
    Image() = default;
    explicit Image(Sprite shown) : sprite(std::move(shown)) {}
    /// A plain rectangle of that colour.
    explicit Image(Color fill) : isSolid(true) { color = fill; }

    Sprite sprite;
    /// Without a sprite, fill the rectangle with `color`.
    bool isSolid = false;
    /// Show the sprite as large as fits without changing its shape.
    bool preserveAspect = false;

    /// The share that shows, 0 to 1. A sliced image grows and keeps its ends; any other is uncovered.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::LeftToRight;

    /// Gives the rectangle the size that the sprite was drawn at.
    void SetNativeSize();

    void Draw(Painter& painter, const Affine& pose, Color tint) const override { DrawIn(painter, pose, color * tint); }
    /// Draws it in that colour instead of its own.
    void DrawIn(Painter& painter, const Affine& pose, Color shown) const;

private:
    Rect Target() const;
};

}  // namespace nursery
