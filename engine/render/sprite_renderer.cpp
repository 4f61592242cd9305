/*
 * Places a sprite by its object's transform, either at its own size or, when `size` is set, sliced
 * to a frame of that size, with the erase mask set on the painter just around the draw.
 */
#include "engine/render/sprite_renderer.h"

namespace nursery {

Rect SpriteRenderer::Bounds() const {
    if (!size) return Pose().Apply(sprite.Bounds());
    // Art that overhangs the frame still does so.
    const Rect frame = StretchedFrame();
    const Rect art{frame.min + sprite.Bounds().min - sprite.Frame().min,
                   frame.max + sprite.Bounds().max - sprite.Frame().max};
    return Pose().Apply(art.Union(frame));
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite || color.a <= 0) return;
    if (eraseMask) painter.SetEraseMask(eraseMask.get(), Bounds());
    if (size) {
        sprite.DrawSliced(painter, StretchedFrame(), 1, Pose(), color);
    } else {
        sprite.Draw(painter, Pose(), color);
    }
    if (eraseMask) painter.SetEraseMask(nullptr, {});
}

Affine SpriteRenderer::Pose() const {
    Affine pose = transform().LocalToWorld();
    if (flipX) pose.x = -pose.x;
    if (flipY) pose.y = -pose.y;
    return pose;
}

Rect SpriteRenderer::StretchedFrame() const {
    // With a pivot of (0.5, 0) and a size of (4, 2), the frame runs from (-2, 0) to (2, 2).
    const Vec2 corner = -sprite.Pivot() * *size;
    return {corner, corner + *size};
}

}  // namespace nursery
