#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/painter.h"

namespace nursery {

inline constexpr float kPixelsPerUnit = 100.0f;

/// The margins of a sprite's frame that keep their size when it is stretched, in world units.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;

    bool operator==(const SpriteBorder&) const = default;
};

struct SpriteData {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect texels;                ///< Its part of the texture, in pixels from the top left.
    Rect bounds;                ///< What those texels cover, in world units about the pivot.
    std::optional<Rect> frame;  ///< What counts as its size, if not `bounds`. Art may overhang it.
    SpriteBorder border;
};

/// A named part of a texture with a size and a pivot. A cheap shared value that never changes; copies compare equal.
/// The empty sprite tests false, has no name and no size, and draws nothing.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(SpriteData data);

    /// The whole texture, about its middle.
    static Sprite FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit = kPixelsPerUnit,
                              std::string name = {});

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;
    /// Whether any other copy of it exists.
    bool IsShared() const { return _data.use_count() > 1; }

    const std::string& Name() const { return Data().name; }
    const std::shared_ptr<Texture>& GetTexture() const { return Data().texture; }
    const Rect& Texels() const { return Data().texels; }
    const Rect& Bounds() const { return Data().bounds; }
    const Rect& Frame() const { return Data().frame ? *Data().frame : Bounds(); }
    const SpriteBorder& Border() const { return Data().border; }
    bool HasBorder() const { return Border() != SpriteBorder{}; }

    /// Of the frame, in world units.
    Vec2 Size() const { return Frame().Size(); }
    /// From (0, 0) at the frame's bottom left to (1, 1) at its top right.
    Vec2 Pivot() const;

    /// The texture coordinates of `Bounds`; `min` is the top left.
    Rect Uv() const;
    /// The texture coordinates of a point given in world units about the pivot.
    Vec2 UvAt(Vec2 point) const;

    /// Draws it at its own size, the pivot at the origin of `pose`.
    void Draw(Painter& painter, const Affine& pose, Color color) const;

    /// Draws it with its frame stretched over `target`, which `pose` then moves.
    void DrawStretched(Painter& painter, const Rect& target, const Affine& pose, Color color) const;

    /// The same, but the borders keep their size: `borderScale` units of `target` for each of the sprite's (100 on a
    /// canvas). They shrink only where the target is too small for them.
    void DrawSliced(Painter& painter, const Rect& target, float borderScale, const Affine& pose, Color color) const;

private:
    const SpriteData& Data() const;

    std::shared_ptr<const SpriteData> _data;
};

}  // namespace nursery
