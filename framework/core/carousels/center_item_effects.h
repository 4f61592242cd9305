#pragma once

#include <string>

#include "framework/core/carousels/infinite_scroll.h"

namespace nursery {

/// Beside a `UI_InfiniteScroll`: gives the item that it snaps to one scale, and all others another.
class UI_InfiniteScroll_Scale final : public Component {
public:
    float tweenDuration = 0.2f;
    float centerObjectScale = 1;
    float sideObjectScale = 1;

    void SetItemsScale(int obj);

private:
    void Wake() override;

    Ref<UI_InfiniteScroll> infiniteScroll;
};

/// Beside a `UI_InfiniteScroll`: tells each item's animator whether it is the one snapped to.
class UI_InviniteScroll_Animation final : public Component {
public:
    std::string boolName;
    /// For the item in the middle; the others get the opposite.
    bool boolValue = true;

    void InfiniteScroll_OnSnapStart(int obj);

private:
    void Wake() override;

    Ref<UI_InfiniteScroll> infiniteScroll;
};

}  // namespace nursery
