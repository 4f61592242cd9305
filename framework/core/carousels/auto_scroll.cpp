#include "framework/core/carousels/auto_scroll.h"

#include "engine/tween/tween.h"

namespace nursery {

void AutoScroll::Wake() {
    _scrollRect = Get<ScrollView>();
    _scrollRect->SetHorizontalNormalizedPosition(0);
    _itemAmount = _scrollRect->content->object().ChildCount();
    if (!oneWay || _itemAmount < 2) return;
    for (int i = 0; i < (showMultiple ? _itemAmount : 1); ++i) appendCopy(i);
}

void AutoScroll::OnEnable() {
    if (_itemAmount >= 2) _autoScroll = StartRoutine(Play());
}

Routine AutoScroll::Play() {
    while (true) {
        Step();
        co_await RealSeconds(interval);
    }
}

void AutoScroll::Step() {
    const float from = _scrollRect->NormalizedPosition().x;
    const bool goesOntoCopy = oneWay && _currentItem == 0 && from > PositionOf(1) / 2;
    const Tween step = Tween::Value(from, PositionOf(goesOntoCopy ? _itemAmount : _currentItem), animationDuration,
                                    Bind(_scrollRect, &ScrollView::SetHorizontalNormalizedPosition));
    if (goesOntoCopy) step.OnComplete(Bind(this, [this] { _scrollRect->SetHorizontalNormalizedPosition(0); }));
    onScroll.Raise(_currentItem);
    _currentItem = (_currentItem + 1) % _itemAmount;
}

float AutoScroll::PositionOf(int slot) const {
    if (!oneWay) return static_cast<float>(slot) / static_cast<float>(_itemAmount - 1);

    // The jump is unseen only if the copy comes to rest exactly where the first item starts.
    const RectTransform& content = *_scrollRect->content;
    const auto xOf = [&content](int child) { return content.object().Child(child).transform().LocalPosition().x; };
    const float travel = content.Size().x - _scrollRect->rect().Size().x;
    return travel > 0 ? static_cast<float>(slot) * (xOf(1) - xOf(0)) / travel : 0;
}

}  // namespace nursery
