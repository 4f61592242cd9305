#pragma once

#include <memory>
#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace nursery {

class EraseMask;

/// Shows a sprite, its pivot at the object's place.
class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite shown, int order = 0) : sprite(std::move(shown)) { sortingOrder = order; }

    Sprite sprite;

    /// These mirror the picture about its pivot, and nothing else.
    bool flipX = false;
    bool flipY = false;

    /// Stretches the sprite's frame to this size; its borders keep theirs.
    std::optional<Vec2> size;

    /// Hides or reveals the picture where it has been rubbed. It is spread over `Bounds`.
    std::shared_ptr<EraseMask> eraseMask;

    Rect Bounds() const override;
    void Draw(Painter& painter) override;

private:
    Affine Pose() const;
    Rect StretchedFrame() const;
};

}  // namespace nursery
