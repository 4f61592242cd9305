#pragma once

#include "engine/scene/component.h"

namespace nursery {

/// The rectangle of an interface element, in canvas units with y up.
///
/// The object's `Transform` stays the truth about where the pivot is, so anything that moves transforms moves
/// rectangles too. The anchors, as shares of the parent's rectangle, say how it follows when that changes. A new
/// parent leaves its size as it is.
class RectTransform final : public Component {
public:
    /// About the pivot, in the object's own space.
    Rect LocalRect() const { return {-_pivot * Size(), (1.0f - _pivot) * Size()}; }
    /// The upright box round it in the world. On an overlay canvas, world units are screen pixels.
    Rect WorldRect() const { return transform().LocalToWorld().Apply(LocalRect()); }
    /// The upright box round it in screen pixels, on any canvas.
    Rect ScreenRect() const;
    /// Between screen pixels and the object's own space, on any canvas.
    Affine LocalToScreen() const;
    Vec2 FromScreen(Vec2 screenPoint) const { return LocalToScreen().Inverse().Apply(screenPoint); }

    Vec2 Size() const { return _sizeDelta + (_anchorMax - _anchorMin) * _parentRect.Size(); }
    void SetSize(Vec2 size) { SetSizeDelta(_sizeDelta + size - Size()); }
    /// The size beyond the span of the anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    /// The pivot's place, counted from the anchors.
    Vec2 AnchoredPosition() const { return Vec2(transform().LocalPosition()) - AnchorPoint(); }
    void SetAnchoredPosition(Vec2 position) { transform().SetLocalPosition(AnchorPoint() + position); }

    // These keep the anchored position and the size delta, and so move the rectangle.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    // These leave the rectangle and its children where they are.
    void SetAnchorsInPlace(Vec2 min, Vec2 max);
    void SetPivotInPlace(Vec2 pivot);

    /// Sets size and pivot so that `LocalRect` is this. The transform does not move.
    void SetLocalRect(const Rect& rect);
    /// Moves and sizes it to cover a rectangle of the parent's space.
    void Cover(const Rect& rectInParent);
    /// Covers the parent now and from now on, less a margin all round.
    void Stretch(float margin = 0);

private:
    void OnAdded() override;
    void OnParentChanged() override;

    Vec2 AnchorPoint() const;
    Rect ReadParentRect() const;
    void FollowParent(const Rect& parentRect);
    void CarryChildren() const;

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{100};
    Rect _parentRect;
};

/// A component that needs a rectangle. Adding one gives the object a `RectTransform` if it has none.
class UiComponent : public Component {
public:
    RectTransform& rect() const { return *_rect; }

protected:
    void OnAdded() override { _rect = object().GetOrAdd<RectTransform>(); }

private:
    Ref<RectTransform> _rect;
};

/// Makes a child with a rectangle in the middle of its parent.
RectTransform& AddRect(SceneObject& parent, std::string name, Vec2 size = Vec2(100));

}  // namespace nursery
