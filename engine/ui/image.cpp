#include "engine/ui/image.h"

#include <numbers>

namespace nursery {
namespace {

bool IsRadial(FillMethod method) {
    return method == FillMethod::Clockwise || method == FillMethod::CounterClockwise;
}

/// A bar too short for its two round ends is made thinner too, so that it grows from a dot and stays in its track.
Rect KeepEndsRound(const Rect& bar, const SpriteBorder& border, int axis) {
    const float ends = Vec2(border.left + border.right, border.bottom + border.top)[axis] * kPixelsPerUnit;
    Vec2 size = bar.Size();
    if (size[axis] < ends) size[1 - axis] *= size[axis] / ends;
    return Rect::Around(bar.Center(), size);
}

/// Draws the part of a sprite, or of a plain rectangle, that a fill has uncovered.
class Cutout {
public:
    Cutout(Painter& painter, const Sprite& sprite, const Rect& target, const Affine& pose, Color color)
        : _painter(painter), _sprite(sprite), _target(target), _pose(pose), _color(color) {}

    void DrawPart(const Rect& part) const {
        const Rect cut = part.Intersection(Covered());
        if (cut.IsEmpty()) return;
        _painter.DrawQuad(GetTexture(),
                          {At(cut.min), At({cut.max.x, cut.min.y}), At(cut.max), At({cut.min.x, cut.max.y})});
    }

    /// One triangle for each eighth of the turn, so that every corner of the rectangle is a corner of a triangle.
    void DrawSweep(float amount, float direction) const {
        constexpr int kSlices = 8;
        const Rect covered = Covered();
        const auto rim = [&](float turn) {
            const float angle = turn * 2 * std::numbers::pi_v<float>;
            const Vec2 ray(direction * std::sin(angle), std::cos(angle));
            return At(covered.Center() + ray / std::max(std::abs(ray.x), std::abs(ray.y)) * covered.Size() / 2.0f);
        };
        for (int slice = 0; slice < kSlices && static_cast<float>(slice) < amount * kSlices; ++slice) {
            const float from = static_cast<float>(slice) / kSlices;
            const std::array triangle{At(covered.Center()), rim(from), rim(std::min(from + 1.0f / kSlices, amount))};
            _painter.DrawTriangles(GetTexture(), triangle);
        }
    }

private:
    Texture* GetTexture() const { return _sprite ? _sprite.GetTexture().get() : nullptr; }

    static Vec2 Carry(Vec2 point, const Rect& from, const Rect& to) {
        return to.min + (point - from.min) / from.Size() * to.Size();
    }

    /// Where there are texels: beyond them lie the sprite's neighbours in its atlas.
    Rect Covered() const {
        if (!_sprite) return _target;
        const Rect& frame = _sprite.Frame();
        return {Carry(_sprite.Bounds().min, frame, _target), Carry(_sprite.Bounds().max, frame, _target)};
    }

    Vertex At(Vec2 point) const {
        return {_pose.Apply(point), _sprite ? _sprite.UvAt(Carry(point, _target, _sprite.Frame())) : Vec2(0), _color};
    }

    Painter& _painter;
    const Sprite& _sprite;
    Rect _target;
    Affine _pose;
    Color _color;
};

}  // namespace

void Image::SetNativeSize() {
    if (sprite) rect().SetSize(sprite.Size() * kPixelsPerUnit);
}

Rect Image::Target() const {
    Rect whole = rect().LocalRect();
    if (!preserveAspect || !sprite) return whole;
    const Vec2 room = whole.Size() / sprite.Size();
    return Rect::Around(whole.Center(), sprite.Size() * std::min(room.x, room.y));
}

void Image::DrawIn(Painter& painter, const Affine& pose, Color shown) const {
    const Rect target = Target();
    const float amount = Clamp01(fillAmount);
    if ((!sprite && !isSolid) || target.IsEmpty() || amount == 0 || shown.a <= 0) return;

    const Cutout cutout(painter, sprite, target, pose, shown);
    if (amount < 1 && IsRadial(fillMethod)) {
        cutout.DrawSweep(amount, fillMethod == FillMethod::Clockwise ? 1 : -1);
    } else if (sprite.HasBorder()) {
        const Rect bar = KeepEndsRound(FilledPart(target, fillMethod, amount), sprite.Border(), AxisOf(fillMethod));
        sprite.DrawSliced(painter, amount < 1 ? bar : target, kPixelsPerUnit, pose, shown);
    } else if (sprite && amount == 1) {
        sprite.DrawStretched(painter, target, pose, shown);
    } else {
        cutout.DrawPart(FilledPart(target, fillMethod, amount));
    }
}

}  // namespace nursery
