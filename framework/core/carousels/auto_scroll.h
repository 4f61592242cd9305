#pragma once

#include "engine/ui/controls/scroll_view.h"

namespace nursery {

/// A slide show: steps the horizontal scroll view on its object from item to item, and from the last back to the
/// first. With fewer than two items it does nothing.
class AutoScroll final : public Component {
public:
    using AutoScrollEvent = Event<int>;

    /// Raised with the number of the item that is headed for.
    AutoScrollEvent onScroll;

    /// Real seconds from the start of one step to that of the next.
    float interval = 0;
    float animationDuration = 1;

    /// Never run backwards: go on from the last item to a copy of the first, and jump from there to the start.
    bool oneWay = false;
    /// For a one-way view that shows several items at once: all items are copied, not only the first.
    bool showMultiple = false;
    /// For one-way: adds a copy of the item of that number to the end of the content.
    Callback<int> appendCopy;

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override { autoScroll.Stop(); }

    Routine Play();
    void Step();
    float PositionOf(int slot) const;

    /// The item of the next step.
    int currentItem = 0;
    int itemAmount = 0;
    Ref<ScrollView> scrollRect;
    RoutineHandle autoScroll;
};

}  // namespace nursery
