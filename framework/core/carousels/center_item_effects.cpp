/*
 * Both components listen for the start of a snap in the carousel beside them, and go through its
 * items to restyle them. They ask the carousel which index is centred, as the number can run past
 * the last item.
 */
#include "framework/core/carousels/center_item_effects.h"

#include "engine/animation/animator.h"

namespace nursery {

void UI_InfiniteScroll_Scale::Wake() {
    infiniteScroll = Get<UI_InfiniteScroll>();
    infiniteScroll->OnSnapStart += Bind(this, &UI_InfiniteScroll_Scale::SetItemsScale);
}

void UI_InfiniteScroll_Scale::SetItemsScale(int obj) {
    const auto& carousel = *infiniteScroll;
    for (std::size_t i = 0; i < carousel.Items.size(); ++i) {
        Transform& item = carousel.Items[i]->transform();
        // A tween left from an earlier snap would go on writing the scale against the new one.
        Tween::KillOn(item);
        Tween::Scale(item, carousel.IsCenterItem(i, obj) ? centerObjectScale : sideObjectScale, tweenDuration);
    }
}

void UI_InviniteScroll_Animation::Wake() {
    infiniteScroll = Get<UI_InfiniteScroll>();
    infiniteScroll->OnSnapStart += Bind(this, &UI_InviniteScroll_Animation::InfiniteScroll_OnSnapStart);
}

void UI_InviniteScroll_Animation::InfiniteScroll_OnSnapStart(int obj) {
    const auto& carousel = *infiniteScroll;
    for (std::size_t i = 0; i < carousel.Items.size(); ++i) {
        if (auto* animator = carousel.Items[i]->Find<Animator>()) {
            // With `boolValue` false, the centred item gets true == false, so false, and the
            // others get true.
            animator->SetBool(boolName, carousel.IsCenterItem(i, obj) == boolValue);
        }
    }
}

}  // namespace nursery
