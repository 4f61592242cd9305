/*
 * Adds the goods button for a group known only at run time, and switches a button to its available
 * look. The typed Goods subclass passes its item here as an index.
 */
#include "game/state/products/goods_button.h"

#include "engine/ui/image.h"

namespace nursery {
namespace {

template <GoodsItems... Items>
GoodsButton* AddOfGroup(SceneObject& button, GameProductType group, int item, GoodsItemsList<Items...>) {
    // Stays null when no group in the list matches; the fold stops at the first that does.
    GoodsButton* added = nullptr;
    ((kGoodsItems<Items>.group == group && (added = &button.Add<Goods<Items>>(GoodsItemAt<Items>(item)))) || ...);
    return added;
}

}  // namespace

void GoodsButton::SwitchStateOfButton(bool isButton, int numArray) {
    // Of the four mobiles, 0 to 3 pass and 4 is refused.
    if (numArray < 0 || static_cast<std::size_t>(numArray) >= _count) return;
    if (isButton) {
        BtnClickToBuy(numArray);
    } else {
        VisualStateButton(numArray);
    }
}

void GoodsButton::VisualStateButton(int /*numArray*/) {
    isBuyedThisGood = true;
    Get<Image>().color = Color();
    object().Child(0).Get<Image>().SetEnabled(false);
}

// Every item is available, so there is nothing to buy.
void GoodsButton::BtnClickToBuy(int /*numArray*/) {}

GoodsButton* AddGoodsOf(SceneObject& button, GameProductType group, int item) {
    return AddOfGroup(button, group, item, AllGoodsItems{});
}

}  // namespace nursery
