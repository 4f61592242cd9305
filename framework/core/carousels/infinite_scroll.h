#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/controls/scroll_view.h"

namespace nursery {

class ContentSizeFitter;
class GridLayoutGroup;
class HorizontalLayoutGroup;
class VerticalLayoutGroup;

/// Makes the scroll view on its object endless: an item that leaves on one side comes back on the other. It can snap
/// the nearest item into place, and drift on by itself while nobody touches it. With fewer than two items, or no more
/// than fit in the view, it does not snap or drift.
class UI_InfiniteScroll final : public Component, public IDragHandler {
public:
    static constexpr float SnapTolerance = 0.001f;

    /// Raised with the number of the item that is headed for, which counts on past the last.
    Event<int> OnSnapStart;
    Event<int> OnSnapComplete;

    /// The owner calls `Init`, instead of waking doing so.
    bool InitByUser = false;
    std::vector<Ref<RectTransform>> Items;
    float LastUserInputTimeElapsed = -1;

    bool isSnapEnabled = false;
    float snapDelay = 0.1f;
    float snapAnimationDuration = 0.2f;
    float snapPositionOffset = 0.5f;

    bool isDriftEnabled = false;
    float driftDelay = 5;
    /// Waited only before the first drift; later ones follow each other at once.
    float driftInterval = 1;
    float driftAnimationDuration = 1;

    void Init();

    /// The fractional number of the item in the middle of the view.
    float GetCurrentCenterItem() const;
    void SnapTo(float targetObject, float duration);
    void StartSnapping() { SnapTo(GetCurrentCenterItem(), snapAnimationDuration); }
    void DriftToNextItem();
    void StopSnap() { _snapTween.Kill(); }
    /// Whether a snap to that number centres the item at that index of `Items`.
    bool IsCenterItem(std::size_t index, int number) const;

    void OnScroll();
    void OnDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;
    bool IsDragDue(const PointerEvent& event) const override { return _scrollRect && _scrollRect->IsDragDue(event); }

private:
    void Wake() override;
    void Update() override;

    void FreezeLayout();
    void Wrap(RectTransform& item, int axis, float recordOffset, float disableMargin) const;

    int Axis() const { return _isHorizontal ? 0 : 1; }
    float ItemsOutOfView() const { return static_cast<float>(Items.size()) - _itemOnScreenAmount; }
    float Position() const { return _scrollRect->NormalizedPosition()[Axis()]; }
    void SetPosition(float position) const;

    float _itemOnScreenAmount = 0;
    Tween _snapTween;
    Ref<ScrollView> _scrollRect;
    Ref<ContentSizeFitter> _contentSizeFitter;
    Ref<VerticalLayoutGroup> _verticalLayoutGroup;
    Ref<HorizontalLayoutGroup> _horizontalLayoutGroup;
    Ref<GridLayoutGroup> _gridLayoutGroup;
    bool _isVertical = false;
    bool _isHorizontal = false;
    /// Half the length of the whole row of items.
    float _disableMarginX = 0;
    float _disableMarginY = 0;
    /// Whether the layout has been frozen, so that the items can be moved by hand.
    bool _hasDisabledGridComponents = false;
    /// Keeps an item that has just come round from going straight back.
    static constexpr float _treshold = 100;
    int _itemCount = 0;
    /// The spacing between neighbours.
    float _recordOffsetX = 0;
    float _recordOffsetY = 0;
    float _driftDelayElapsed = 0;
    bool _isUserDragInProcess = false;
};

}  // namespace nursery
