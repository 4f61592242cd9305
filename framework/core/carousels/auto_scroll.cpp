/*
 * Moves a scroll view one item at a time in an endless routine that is started on enabling and
 * stopped on disabling. Waking counts the items before it appends copies, so `currentItem` wraps
 * at the original amount. Each step tweens to the current item, then advances the number.
 */
#include "framework/core/carousels/auto_scroll.h"

#include "engine/tween/tween.h"

namespace nursery {

void AutoScroll::Wake() {
    scrollRect = Get<ScrollView>();
    scrollRect->SetHorizontalNormalizedPosition(0);
    itemAmount = scrollRect->content->object().ChildCount();
    if (!oneWay || itemAmount < 2) return;
    for (int i = 0; i < (showMultiple ? itemAmount : 1); ++i) appendCopy(i);
}

void AutoScroll::OnEnable() {
    if (itemAmount >= 2) autoScroll = StartRoutine(Play());
}

Routine AutoScroll::Play() {
    while (true) {
        Step();
        co_await RealSeconds(interval);
    }
}

void AutoScroll::Step() {
    const float from = scrollRect->NormalizedPosition().x;
    // With four items, the step after item 3 finds number 0 but a view far along, so it heads for
    // slot 4, the copy. The very first step starts at 0 and stays there.
    const bool goesOntoCopy = oneWay && currentItem == 0 && from > PositionOf(1) / 2;
    const Tween step = Tween::Value(from, PositionOf(goesOntoCopy ? itemAmount : currentItem), animationDuration,
                                    Bind(scrollRect, &ScrollView::SetHorizontalNormalizedPosition));
    if (goesOntoCopy) step.OnComplete(Bind(this, [this] { scrollRect->SetHorizontalNormalizedPosition(0); }));
    onScroll.Raise(currentItem);
    currentItem = (currentItem + 1) % itemAmount;
}

float AutoScroll::PositionOf(int slot) const {
    // With five items, slot 2 gives 2 / 4 = 0.5. One item would divide by zero, but then no step
    // runs.
    if (!oneWay) return static_cast<float>(slot) / static_cast<float>(itemAmount - 1);

    // The jump is unseen only if the copy comes to rest exactly where the first item starts.
    const RectTransform& content = *scrollRect->content;
    const auto xOf = [&content](int child) { return content.object().Child(child).transform().LocalPosition().x; };
    const float travel = content.Size().x - scrollRect->rect().Size().x;
    return travel > 0 ? static_cast<float>(slot) * (xOf(1) - xOf(0)) / travel : 0;
}

}  // namespace nursery
