#include "framework/core/carousels/infinite_scroll.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"

namespace nursery {

namespace {

/// Keeps an item that has just come round from going straight back.
constexpr float kWrapThreshold = 100;

}  // namespace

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
    _scrollRect->movement = ScrollView::Movement::Unrestricted;
    for (const auto& child : _scrollRect->content->object().Children()) Items.emplace_back(child->Get<RectTransform>());
    if (_scrollRect->horizontal && _scrollRect->vertical) {
        Log::Error(
            "UI_InfiniteScroll doesn't support scrolling in both directions, plase choose one direction "
            "(horizontal or vertical)");
    }
}

void UI_InfiniteScroll::OnScroll() {
    if (Items.size() < 2) return;
    if (!_isLayoutFrozen) FreezeLayout();
    if (!_isLayoutFrozen) return;
    for (const auto& item : Items) {
        if (_scrollRect->horizontal) Wrap(*item, 0);
        if (_scrollRect->vertical) Wrap(*item, 1);
    }
}

void UI_InfiniteScroll::FreezeLayout() {
    // The first movement may be reported before the first layout, while all items still lie on one spot.
    SceneObject& content = _scrollRect->content->object();
    content.ForEach<ContentSizeFitter>([](auto& fitter) { fitter.Fit(); });
    content.ForEach<LayoutGroup>([](auto& group) { group.Arrange(); });

    const Vec2 step = Items[1]->AnchoredPosition() - Items[0]->AnchoredPosition();
    _spacing = {step.x, -step.y};
    if (_spacing[Axis()] == 0) return;
    _itemOnScreenAmount = _scrollRect->rect().Size()[Axis()] / _spacing[Axis()];

    content.ForEach<LayoutGroup>([](auto& group) { group.SetEnabled(false); });
    content.ForEach<ContentSizeFitter>([](auto& fitter) { fitter.SetEnabled(false); });
    _isLayoutFrozen = true;
}

void UI_InfiniteScroll::Wrap(RectTransform& item, int axis) const {
    const int count = static_cast<int>(Items.size());
    Vec2 wholeRow(0);
    wholeRow[axis] = _spacing[axis] * static_cast<float>(count);
    const float margin = wholeRow[axis] / 2;
    const float place = transform().ToLocal(item.transform().Position())[axis];

    SceneObject& content = _scrollRect->content->object();
    if (place > margin + kWrapThreshold) {
        item.SetAnchoredPosition(item.AnchoredPosition() - wholeRow);
        content.Child(count - 1).SetAsFirstSibling();
    } else if (place < -margin) {
        item.SetAnchoredPosition(item.AnchoredPosition() + wholeRow);
        content.Child(0).SetAsLastSibling();
    }
}

float UI_InfiniteScroll::GetCurrentCenterItem() const {
    return _scrollRect ? _itemOnScreenAmount / 2 + Position() * ItemsOutOfView() : 0;
}

bool UI_InfiniteScroll::IsCenterItem(std::size_t index, int number) const {
    return (number - static_cast<int>(index)) % static_cast<int>(Items.size()) == 0;
}

void UI_InfiniteScroll::SnapTo(float targetObject, float duration) {
    if (!_isLayoutFrozen || ItemsOutOfView() <= 0) return;
    const int number = static_cast<int>(std::lrint(targetObject - 0.5f));
    const float target = (static_cast<float>(number) - snapPositionOffset) / ItemsOutOfView();
    if (std::abs(Position() - target) < SnapTolerance) return;

    OnSnapStart.Raise(number);
    _snapTween = Tween::Value(Position(), target, duration, Bind(this, &UI_InfiniteScroll::SetPosition))
                     .OnComplete(Bind(this, [this, number] { OnSnapComplete.Raise(number); }));
}

void UI_InfiniteScroll::SetPosition(float position) const {
    if (_scrollRect->horizontal) {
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
