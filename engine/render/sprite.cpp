/*
 * Draws a sprite whole, stretched over a rectangle, or cut into nine cells so that its borders are
 * not stretched with its middle. A sprite holds shared constant data, or none, in which case
 * `Draw` and `DrawStretched` do nothing. Targets are matched to the sprite's frame, but the quads
 * cover only its bounds, the part that `Uv` finds in the texture.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <stdexcept>

namespace nursery {
namespace {

struct Interval {
    float from;
    float to;
};

/// The four lines that cut one axis into border, middle and border: in the sprite, and where they are drawn.
struct Cuts {
    std::array<float, 4> source;
    std::array<float, 4> target;
};

Cuts CutAxis(Interval art, Interval frame, float lowBorder, float highBorder, Interval target, float scale) {
    const float borders = (lowBorder + highBorder) * scale;
    const float room = std::max(0.0f, target.to - target.from);
    // Borders too big for the target shrink alike until they just fill it: two of 10 at scale 1 in
    // a target of 10 get a scale of 0.5 and leave no middle.
    if (borders > room) scale *= room / borders;

    const Interval middle{frame.from + lowBorder, frame.to - highBorder};
    const Interval stretched{target.from + lowBorder * scale, target.to - highBorder * scale};
    const auto place = [&](float at) {
        if (at <= middle.from) return stretched.from + (at - middle.from) * scale;
        if (at >= middle.to) return stretched.to + (at - middle.to) * scale;
        // Reached only strictly between the two cuts, so the middle's width cannot be zero here.
        return glm::mix(stretched.from, stretched.to, (at - middle.from) / (middle.to - middle.from));
    };
    // The art may be smaller than the frame. A cut outside it moves to its edge, which leaves an
    // empty cell instead of showing texels beyond the art: with a border of 20 and art that starts
    // at 30, the first cell runs from 30 to 30.
    const auto inArt = [&](float at) { return std::clamp(at, art.from, art.to); };
    // The inner cuts are placed directly where they can be: a middle of no width must still be drawn stretched.
    const auto inner = [&](float at, float placed) { return inArt(at) == at ? placed : place(inArt(at)); };
    return {{art.from, inArt(middle.from), inArt(middle.to), art.to},
            {place(art.from), inner(middle.from, stretched.from), inner(middle.to, stretched.to), place(art.to)}};
}

Vec2 Ratio(Vec2 part, Vec2 whole) {
    // An axis of no length gives 0 instead of a division by zero.
    return {whole.x != 0 ? part.x / whole.x : 0, whole.y != 0 ? part.y / whole.y : 0};
}

}  // namespace

Sprite::Sprite(SpriteData data) : _data(std::make_shared<const SpriteData>(std::move(data))) {
    // Other methods rely on this: once they know that there is data, they use its texture without
    // a check.
    if (!_data->texture) throw std::invalid_argument("The sprite \"" + _data->name + "\" has no texture");
}

Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit, std::string name) {
    // A null texture is let through here so that the constructor can refuse it by name. One of 200
    // by 100 pixels, at 100 pixels a unit, becomes 2 by 1 units about the origin.
    const Vec2 pixels = texture ? Vec2(texture->Width(), texture->Height()) : Vec2(0);
    const Vec2 half = pixels / pixelsPerUnit / 2.0f;
    return Sprite({std::move(name), std::move(texture), {Vec2(0), pixels}, {-half, half}, {}, {}});
}

const SpriteData& Sprite::Data() const {
    static const SpriteData nothing{};
    return _data ? *_data : nothing;
}

Vec2 Sprite::Pivot() const {
    return Ratio(-Frame().min, Size());
}

Rect Sprite::Uv() const {
    if (!_data) return {};
    const Vec2 pixels(_data->texture->Width(), _data->texture->Height());
    return {_data->texels.min / pixels, _data->texels.max / pixels};
}

Vec2 Sprite::UvAt(Vec2 point) const {
    const Vec2 share = Ratio(point - Bounds().min, Bounds().Size());
    const Rect uv = Uv();
    // Points count y from the bottom and texture coordinates from the top, hence `1 - share.y`.
    return glm::mix(uv.min, uv.max, Vec2(share.x, 1 - share.y));
}

void Sprite::Draw(Painter& painter, const Affine& pose, Color color) const {
    if (_data) painter.DrawQuad(_data->texture.get(), MakeQuad(_data->bounds, Uv(), pose, color));
}

void Sprite::DrawStretched(Painter& painter, const Rect& target, const Affine& pose, Color color) const {
    if (!_data) return;
    const Vec2 scale = Ratio(target.Size(), Size());
    // Keeps the margins between frame and art in proportion: when a frame from 0 to 10 is
    // stretched over 0 to 20, art from 2 to 8 is drawn from 4 to 16.
    const auto place = [&](Vec2 point) { return target.min + (point - Frame().min) * scale; };
    painter.DrawQuad(_data->texture.get(), MakeQuad({place(Bounds().min), place(Bounds().max)}, Uv(), pose, color));
}

void Sprite::DrawSliced(Painter& painter, const Rect& target, float borderScale, const Affine& pose,
                        Color color) const {
    if (!HasBorder()) return DrawStretched(painter, target, pose, color);
    const auto cut = [&](int axis, float lowBorder, float highBorder) {
        const auto along = [axis](const Rect& rect) { return Interval{rect.min[axis], rect.max[axis]}; };
        return CutAxis(along(Bounds()), along(Frame()), lowBorder, highBorder, along(target), borderScale);
    };
    const Cuts x = cut(0, Border().left, Border().right);
    const Cuts y = cut(1, Border().bottom, Border().top);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{x.target[column], y.target[row]}, {x.target[column + 1], y.target[row + 1]}};
            // Rows run from the bottom up, but a texture part's `min` is its top left, so it takes
            // the upper cut, `row + 1`, and `max` the lower one.
            const Rect uv{UvAt({x.source[column], y.source[row + 1]}), UvAt({x.source[column + 1], y.source[row]})};
            painter.DrawQuad(_data->texture.get(), MakeQuad(cell, uv, pose, color));
        }
    }
}

}  // namespace nursery
