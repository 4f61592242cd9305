#include "game/state/products/goods_button.h"

#include "engine/ui/image.h"
#include "game/state/record/goods_groups.h"

namespace nursery {

void GoodsButton::СommonCheckingButton(int toysGroup, bool isButton) {
    const bool isInGroup = toysGroup >= 0 && static_cast<std::size_t>(toysGroup) < GoodsCount(_group);
    if (isInGroup && !isButton) VisualStateButton();
}

void GoodsButton::VisualStateButton() {
    isBuyedThisGood = true;
    Get<Image>().color = Color();
    object().Child(0).Get<Image>().SetEnabled(false);
}

}  // namespace nursery
