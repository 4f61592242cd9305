/*
 * Places a rectangle by anchors in its parent, whose rectangle is kept here as a copy. A change of
 * size or pivot goes down the tree through `CarryChildren` and `FollowParent`, which refresh the
 * copies and keep anchored positions. The setters named `InPlace` and `OnParentChanged` instead
 * adjust the stored numbers so that the rectangle stays as it is.
 */
#include "engine/ui/rect_transform.h"

#include "engine/input/screen_space.h"

namespace nursery {
namespace {

/// Where the origin lies in a span, as a share of it.
float ShareAtOrigin(float min, float max) {
    // A span from -20 to 60 gives 20 / 80 = 0.25. An empty one has no shares, so the middle is
    // taken.
    return max == min ? 0.5f : -min / (max - min);
}

}  // namespace

Rect RectTransform::ScreenRect() const {
    return LocalToScreen().Apply(LocalRect());
}

Affine RectTransform::LocalToScreen() const {
    return WorldToScreen(object()) * transform().LocalToWorld();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    if (std::exchange(_sizeDelta, sizeDelta) != sizeDelta) CarryChildren();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Read before the anchors change, since it is measured from them. Setting it again afterwards
    // moves the object along with its anchors.
    const Vec2 position = AnchoredPosition();
    _anchorMin = min;
    _anchorMax = max;
    SetAnchoredPosition(position);
    CarryChildren();
}

void RectTransform::SetPivot(Vec2 pivot) {
    const Vec2 position = AnchoredPosition();
    _pivot = pivot;
    SetAnchoredPosition(position);
    CarryChildren();
}

void RectTransform::SetAnchorsInPlace(Vec2 min, Vec2 max) {
    const Vec2 size = Size();
    _anchorMin = min;
    _anchorMax = max;
    // If the new anchors would turn a width of 100 into 300, 200 is taken off again. The rectangle
    // ends up the same, so the children need no news.
    _sizeDelta += size - Size();
}

void RectTransform::SetPivotInPlace(Vec2 pivot) {
    // The shift is in the object's own space, but its position is in the parent's, so it is scaled
    // and turned first. Moving the pivot from 0 to 0.5 on a width of 100 shifts by 50, which at
    // scale 2 and 90 degrees is 100 upwards.
    const Vec2 shift = (pivot - _pivot) * Size();
    const Vec2 scaled = shift * transform().LocalScale();
    const float angle = glm::radians(transform().LocalRotation());
    const Vec2 shiftInParent = scaled * std::cos(angle) + Vec2(-scaled.y, scaled.x) * std::sin(angle);
    transform().SetLocalPosition(Vec2(transform().LocalPosition()) + shiftInParent);
    _pivot = pivot;
    CarryChildren();
    for (const auto& child : object().Children()) {
        // Children with a rectangle were placed by `CarryChildren`. Plain ones hang on the origin,
        // which has just moved, and are shifted back.
        if (child->Find<RectTransform>()) continue;
        child->transform().SetLocalPosition(Vec2(child->transform().LocalPosition()) - shift);
    }
}

void RectTransform::SetLocalRect(const Rect& rect) {
    // The object stays put and the pivot moves to its origin, which gives a pivot outside 0 to 1
    // if the origin lies outside the rectangle.
    _pivot = {ShareAtOrigin(rect.min.x, rect.max.x), ShareAtOrigin(rect.min.y, rect.max.y)};
    _sizeDelta += rect.Size() - Size();
    CarryChildren();
}

void RectTransform::Cover(const Rect& rectInParent) {
    SetSize(rectInParent.Size());
    // The position is where the pivot falls: from 100 to 300 with a pivot of 0.5, that is 200.
    transform().SetLocalPosition(rectInParent.min + _pivot * rectInParent.Size());
}

void RectTransform::Stretch(float margin) {
    SetAnchors(Vec2(0), Vec2(1));
    Cover({_parentRect.min + margin, _parentRect.max - margin});
}

void RectTransform::OnAdded() {
    _parentRect = ReadParentRect();
    // Children that were made first are already where they belong.
    for (const auto& child : object().Children()) {
        if (auto* below = child->Find<RectTransform>()) below->OnParentChanged();
    }
}

void RectTransform::OnParentChanged() {
    const Vec2 size = Size();
    _parentRect = ReadParentRect();
    _sizeDelta += size - Size();
}

Vec2 RectTransform::AnchorPoint() const {
    return _parentRect.min + glm::mix(_anchorMin, _anchorMax, _pivot) * _parentRect.Size();
}

Rect RectTransform::ReadParentRect() const {
    const RectTransform* parent = object().parent() ? object().parent()->Find<RectTransform>() : nullptr;
    return parent ? parent->LocalRect() : Rect();
}

void RectTransform::FollowParent(const Rect& parentRect) {
    // An unchanged parent ends the walk down this branch.
    if (parentRect == _parentRect) return;
    const Vec2 position = AnchoredPosition();
    _parentRect = parentRect;
    SetAnchoredPosition(position);
    CarryChildren();
}

void RectTransform::CarryChildren() const {
    for (int i = 0; i < object().ChildCount(); ++i) {
        if (auto* child = object().Child(i).Find<RectTransform>()) child->FollowParent(LocalRect());
    }
}

RectTransform& AddRect(SceneObject& parent, std::string name, Vec2 size) {
    // The child is in the tree before it gets its rectangle, so `OnAdded` can read the parent's.
    auto& rect = parent.AddChild(std::move(name)).Add<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(Vec2(0));
    return rect;
}

}  // namespace nursery
