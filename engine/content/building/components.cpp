/*
 * Turns the parts of a baked node into components on a scene object. Each function does one kind
 * of part and leaves it to the caller to decide which apply and in what order. Opacity arrives as
 * `alpha`, already multiplied through the parents, because a node holds only its own.
 */
#include "engine/content/building/components.h"

#include <algorithm>

#include "engine/animation/skeleton.h"
#include "engine/content/conversions.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"

namespace nursery {
namespace {

Collider2D& AddShape(SceneObject& object, const baked::Collider& collider) {
    using Kind = baked::Collider::Shape;
    const Vec2 centre = ToVec2(collider.centre);
    if (collider.shape == Kind::Box) return object.Add<BoxCollider2D>(ToVec2(collider.size), centre);
    // `size` holds the diameter in both numbers, so a circle baked with 40 by 40 gets a radius of
    // 20.
    if (collider.shape == Kind::Circle) return object.Add<CircleCollider2D>(collider.size.x / 2, centre);
    // What is left is a polygon. Its points are already relative to the node, so `centre` plays no
    // part.
    std::vector<Vec2> outline(collider.points.size());
    std::ranges::transform(collider.points, outline.begin(), ToVec2);
    return object.Add<PolygonCollider2D>(outline);
}

TextAnchor AnchorOf(baked::Text::Align align) {
    if (align == baked::Text::Align::Left) return TextAnchor::MiddleLeft;
    return align == baked::Text::Align::Right ? TextAnchor::MiddleRight : TextAnchor::MiddleCenter;
}

}  // namespace

// The position is relative to the parent. For an interface node it is only a first value, since
// the builder places the rectangle afterwards.
SceneObject& AddBareObject(SceneObject& parent, const baked::Node& node) {
    SceneObject& object = parent.AddChild(node.name);
    object.SetActive(node.isActive);
    object.transform().SetLocalPosition(Vec3(ToVec2(node.position), node.z));
    object.transform().SetLocalRotation(node.rotation);
    object.transform().SetLocalScale(ToVec2(node.scale));
    return object;
}

// An empty tag or layer leaves the object's own alone, which matters when an item is built into an
// object that already exists.
void AddMarks(SceneObject& object, const baked::Node& node) {
    if (!node.tag.empty()) object.SetTag(node.tag);
    if (!node.layer.empty()) object.SetLayer(node.layer);
    // One node may carry several colliders, and each keeps its own trigger flag.
    for (const baked::Collider& collider : node.colliders) AddShape(object, collider).isTrigger = collider.isTrigger;
}

void AddText(SceneObject& object, const baked::Text& drawn, float alpha) {
    auto& text = object.Add<Text>(drawn.value);
    text.style = {.fontSize = drawn.fontSize,
                  .alignment = AnchorOf(drawn.align),
                  .isBold = drawn.isBold,
                  .wraps = drawn.wraps,
                  .bestFit = drawn.isBestFit};
    // The letters take the inherited opacity passed in, not the alpha of the baked colour.
    text.color = ToColor(drawn.colour).WithAlpha(alpha);
    text.outlineColor = ToColor(drawn.outlineColour);
    text.outlineWidth = drawn.outlineWidth;
}

void AddSkeleton(SceneObject& object, const baked::RigUse& use, int order, float alpha) {
    auto& skeleton = object.Add<Skeleton>(use.name);
    skeleton.sortingOrder = order;
    skeleton.SetAlpha(alpha);
    // An empty skin or clip means that the node names none, so the skeleton keeps what it starts
    // with.
    if (!use.skin.empty()) skeleton.SetSkin(use.skin);
    if (!use.clip.empty()) skeleton.SetClip(use.clip, true);
}

}  // namespace nursery
