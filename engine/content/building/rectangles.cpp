/*
 * Works out the rectangles of interface nodes and expresses them as pivot, anchors and size.
 * `DrawnRectOf` finds the rectangle about the node's pivot, `Shape` applies its size and anchors,
 * and `Place` then sets the position, for which it needs the results of `Shape`.
 */
#include "engine/content/building/rectangles.h"

#include <algorithm>

#include "engine/content/conversions.h"

namespace nursery {
namespace {

const Rect kCentred{Vec2(0.5f), Vec2(0.5f)};
const Rect kStretched{Vec2(0), Vec2(1)};

Rect AnchorsOf(const baked::Art& art, const baked::Node& node) {
    if (!node.widget) return kCentred;
    Rect own{ToVec2(node.widget->anchorMin), ToVec2(node.widget->anchorMax)};
    // A node with a size of its own keeps its centred anchors. Only one without goes on to look at
    // its children.
    const bool hasSize = node.widget->frame || node.picture != baked::kNone || node.sprite;
    if (own != kCentred || hasSize) return own;
    // A mere folder has to hand its parent's edges on to the children that keep to them.
    const auto isAnchored = [&](int child) { return AnchorsOf(art, art.nodes[child]) != kCentred; };
    // The search goes down through nested folders, so one anchored descendant stretches the whole
    // chain of folders above it.
    return std::ranges::any_of(node.children, isAnchored) ? kStretched : kCentred;
}

}  // namespace

DrawnRect DrawnRectOf(const baked::Art& art, const baked::Node& node, const Sprite& sprite, const Rect& parent) {
    const Rect anchors = AnchorsOf(art, node);
    // A baked frame comes first, then the sprite's frame scaled to pixels, and last a share of the
    // parent. The node must have a widget.
    if (node.widget->frame) return {ToRect(*node.widget->frame), anchors};
    if (sprite) return {{sprite.Frame().min * kPixelsPerUnit, sprite.Frame().max * kPixelsPerUnit}, anchors};
    const Vec2 position = ToVec2(node.position);
    // Centred anchors span nothing, so the rectangle is empty. Stretched ones give the parent's
    // edges as seen from the node: -500 to 500 becomes -600 to 400 for a node at 100.
    return {{(parent.min - position) * anchors.Size(), (parent.max - position) * anchors.Size()}, anchors};
}

void Shape(RectTransform& rect, const DrawnRect& drawn, const Rect& parent) {
    const Vec2 size = drawn.rect.Size();
    // The pivot is the fraction of the size that lies before the origin: a rectangle from -30 to
    // 70 gives 0.3. An empty one gets the middle, which avoids dividing by zero.
    const auto pivot = [&](int axis) { return size[axis] > 0 ? -drawn.rect.min[axis] / size[axis] : 0.5f; };
    rect.SetPivot({pivot(0), pivot(1)});
    if (drawn.anchors == kCentred) {
        rect.SetSize(size);
        return;
    }
    rect.SetAnchors(drawn.anchors.min, drawn.anchors.max);
    // The delta is what remains after the anchors' share of the parent: 900 wide in a parent of
    // 1000, stretched, gives -100.
    rect.SetSizeDelta(size - drawn.anchors.Size() * parent.Size());
}

void Place(RectTransform& rect, Vec2 position, const Rect& parent) {
    // The anchored position counts from the point between the anchors that matches the pivot. With
    // anchors 0 to 1, pivot 0.3 and a parent from -500 to 500, that point is -200, so a position
    // of -150 becomes 50.
    const Vec2 anchor = glm::mix(rect.AnchorMin(), rect.AnchorMax(), rect.Pivot());
    rect.SetAnchoredPosition(position - (parent.min + anchor * parent.Size()));
}

}  // namespace nursery
