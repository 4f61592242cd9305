/*
 * Keeps a row or column of items going round under a scroll view. The first usable scroll event
 * lays the items out, measures their spacing and switches the layout components off; from then on,
 * an item that passes the margin is moved by the length of the whole row. Snapping and drifting
 * turn an item number into a normalized position and tween there. They need the measured spacing,
 * so nothing snaps before that first event.
 */
#include "framework/core/carousels/infinite_scroll.h"

#include <array>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"

namespace nursery {

void UI_InfiniteScroll::Wake() {
    if (!InitByUser) Init();
}

void UI_InfiniteScroll::Init() {
    _scrollRect = Find<ScrollView>();
    if (!_scrollRect) {
        Log::Error("UI_InfiniteScroll => No ScrollRect component found");
        return;
    }
    _scrollRect->OnValueChanged += Bind(this, &UI_InfiniteScroll::OnScroll);
    // Clamped movement would stop the view at the content's edges, while the position here must be
    // free to run below 0 and above 1.
    _scrollRect->movement = ScrollView::Movement::Unrestricted;
    SceneObject& content = _scrollRect->content->object();
    // `Items` keeps the order of this moment. `Wrap` reorders the children but not this list, so
    // an index stays tied to its item.
    for (const auto& child : content.Children()) Items.emplace_back(child->Get<RectTransform>());
    _verticalLayoutGroup = content.Find<VerticalLayoutGroup>();
    _horizontalLayoutGroup = content.Find<HorizontalLayoutGroup>();
    _gridLayoutGroup = content.Find<GridLayoutGroup>();
    _contentSizeFitter = content.Find<ContentSizeFitter>();
    _isHorizontal = _scrollRect->horizontal;
    _isVertical = _scrollRect->vertical;
    if (_isHorizontal && _isVertical) {
        Log::Error(
            "UI_InfiniteScroll doesn't support scrolling in both directions, plase choose one direction "
            "(horizontal or vertical)");
    }
    _itemCount = content.ChildCount();
}

void UI_InfiniteScroll::OnScroll() {
    if (Items.size() < 2) return;
    if (!_hasDisabledGridComponents) FreezeLayout();
    // `FreezeLayout` leaves the flag down while the spacing is still 0, and the next scroll event
    // tries again.
    if (!_hasDisabledGridComponents) return;
    for (const auto& item : Items) {
        if (_isHorizontal) Wrap(*item, 0, _recordOffsetX, _disableMarginX);
        if (_isVertical) Wrap(*item, 1, _recordOffsetY, _disableMarginY);
    }
}

void UI_InfiniteScroll::FreezeLayout() {
    // The first movement may be reported before the first layout, while all items still lie on one spot.
    const std::array<LayoutGroup*, 3> groups{_verticalLayoutGroup.get(), _horizontalLayoutGroup.get(),
                                             _gridLayoutGroup.get()};
    if (_contentSizeFitter) _contentSizeFitter->Fit();
    for (LayoutGroup* group : groups) {
        if (group) group->Arrange();
    }

    const Vec2 step = Items[1]->AnchoredPosition() - Items[0]->AnchoredPosition();
    _recordOffsetX = step.x;
    // Vertical positions fall from item to item, so the sign is turned to make the spacing
    // positive.
    _recordOffsetY = -step.y;
    const float recordOffset = _isHorizontal ? _recordOffsetX : _recordOffsetY;
    if (recordOffset == 0) return;
    // With 6 items 200 apart, the margin is 200 * 6 / 2 = 600, and a view 500 wide shows 500 / 200
    // = 2.5 items.
    _disableMarginX = _recordOffsetX * static_cast<float>(_itemCount) / 2;
    _disableMarginY = _recordOffsetY * static_cast<float>(_itemCount) / 2;
    _itemOnScreenAmount = _scrollRect->rect().Size()[Axis()] / recordOffset;

    // A group or fitter left enabled could lay the items out again and undo the moves made by
    // `Wrap`.
    for (LayoutGroup* group : groups) {
        if (group) group->SetEnabled(false);
    }
    if (_contentSizeFitter) _contentSizeFitter->SetEnabled(false);
    _hasDisabledGridComponents = true;
}

void UI_InfiniteScroll::Wrap(RectTransform& item, int axis, float recordOffset, float disableMargin) const {
    Vec2 wholeRow(0);
    wholeRow[axis] = recordOffset * static_cast<float>(_itemCount);
    const float place = transform().ToLocal(item.transform().Position())[axis];

    SceneObject& content = _scrollRect->content->object();
    if (place > disableMargin + _treshold) {
        item.SetAnchoredPosition(item.AnchoredPosition() - wholeRow);
        content.Child(_itemCount - 1).SetAsFirstSibling();
    } else if (place < -disableMargin) {
        item.SetAnchoredPosition(item.AnchoredPosition() + wholeRow);
        content.Child(0).SetAsLastSibling();
    }
}

float UI_InfiniteScroll::GetCurrentCenterItem() const {
    // With 6 items of which 2.5 show, 3.5 are out of view; at position 0.4 the middle is at 2.5 /
    // 2 + 0.4 * 3.5 = 2.65.
    return _scrollRect ? _itemOnScreenAmount / 2 + Position() * ItemsOutOfView() : 0;
}

bool UI_InfiniteScroll::IsCenterItem(std::size_t index, int number) const {
    // The signed remainder lets the number run below zero too: with 6 items, both 8 and -4 centre
    // index 2.
    return (number - static_cast<int>(index)) % static_cast<int>(Items.size()) == 0;
}

void UI_InfiniteScroll::SnapTo(float targetObject, float duration) {
    if (!_hasDisabledGridComponents || ItemsOutOfView() <= 0) return;
    // Item 2 covers the numbers from 2 to 3, so half is taken off before rounding: 2.65 becomes
    // 2.15 and gives 2, where plain rounding would give 3.
    const int number = static_cast<int>(std::lrint(targetObject - 0.5f));
    const float target = (static_cast<float>(number) - snapPositionOffset) / ItemsOutOfView();
    // Without this, `Update` would raise `OnSnapStart` again and again for a view that already
    // rests in place.
    if (std::abs(Position() - target) < SnapTolerance) return;

    OnSnapStart.Raise(number);
    _snapTween = Tween::Value(Position(), target, duration, Bind(this, &UI_InfiniteScroll::SetPosition))
                     .OnComplete(Bind(this, [this, number] { OnSnapComplete.Raise(number); }));
}

void UI_InfiniteScroll::SetPosition(float position) const {
    if (_isHorizontal) {
        _scrollRect->SetHorizontalNormalizedPosition(position);
    } else {
        _scrollRect->SetVerticalNormalizedPosition(position);
    }
}

void UI_InfiniteScroll::DriftToNextItem() {
    SnapTo(GetCurrentCenterItem() + 1, driftAnimationDuration);
    _driftDelayElapsed = driftInterval;
}

void UI_InfiniteScroll::Update() {
    LastUserInputTimeElapsed += Time::Delta();
    _driftDelayElapsed += Time::Delta();
    if (_isUserDragInProcess || _snapTween.IsPlaying()) return;
    if (isSnapEnabled && LastUserInputTimeElapsed >= snapDelay) StartSnapping();
    if (isDriftEnabled && LastUserInputTimeElapsed >= driftDelay && _driftDelayElapsed >= driftInterval)
        DriftToNextItem();
}

void UI_InfiniteScroll::OnDrag(const PointerEvent&) {
    StopSnap();
    _isUserDragInProcess = true;
}

void UI_InfiniteScroll::OnEndDrag(const PointerEvent&) {
    LastUserInputTimeElapsed = 0;
    _isUserDragInProcess = false;
}

}  // namespace nursery
