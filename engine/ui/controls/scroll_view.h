#pragma once

#include "engine/input/handlers.h"
#include "engine/ui/rect_transform.h"

namespace nursery {

/// Lets a finger drag and fling content that is larger than its window. Give the window a `Mask` to hide the rest.
/// It runs on unscaled time. A slide across its direction, or on content that fits, stays a tap.
class ScrollView : public UiComponent, public IDragHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    /// What moves. May be swapped at any time. Content smaller than the window rests where its pivot says: a pivot at
    /// its top keeps it at the top.
    Ref<RectTransform> content;
    /// The window; this object's own rectangle when empty.
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    /// Canvas units a second.
    Vec2 velocity{0};

    /// Raised with the normalized position, after any frame in which the content moved.
    Event<Vec2> OnValueChanged;

    /// 0 shows the content's left or bottom end, 1 its right or top end.
    Vec2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }
    void StopMovement() { velocity = Vec2(0); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool IsDragDue(const PointerEvent& event) const override;
    bool IsTakingTouches() const override { return FreeAxes() != Vec2(0); }

protected:
    void OnDisable() override;

private:
    void LateUpdate() override;

    const RectTransform& Window() const { return viewport ? *viewport : rect(); }
    Rect WindowBounds() const;
    Rect ContentBounds() const;
    Vec2 Axes() const { return {horizontal, vertical}; }
    Vec2 FreeAxes() const;
    Vec2 Overshoot() const;
    void Shift(Vec2 offset) const;
    void SetNormalizedPosition(int axis, float position);
    void Coast(float seconds);
    void ReportMovement();

    bool _isDragged = false;
    Vec2 _draggedThisFrame{0};
    Vec2 _reportedPosition{NAN};
};

}  // namespace nursery
