#pragma once

#include "engine/scene/component.h"
#include "game/state/products/goods_items.h"

namespace nursery {

/// Says whether the item on a button of an older room may be used. Every item may, once its button has started.
/// The object has an image of its own, and its first child is the picture of a lock. Each group's button is a
/// `Goods<Items>`, which names its item in that group's terms.
class GoodsButton : public Component {
public:
    bool isBuyedThisGood = false;

    /// For a tap on an item that is not available. Nothing is for sale, so nothing comes of it.
    virtual void isBuyedGoods() = 0;
    /// Shows the item at the index as available, unless `isButton`; an index that the group does not have does
    /// nothing.
    void SwitchStateOfButton(bool isButton, int numArray);

protected:
    explicit GoodsButton(std::size_t count) : _count(count) {}

private:
    // Every group shows an available item, and answers a tap on one, the same way, so these two stand for each
    // group's own pair of operations.
    void VisualStateButton(int numArray);
    void BtnClickToBuy(int numArray);

    std::size_t _count;
};

/// The goods button of one group: `button.Add<Goods_Bibs>(Bib_4)`. A bib's button takes no cookie, nor a bare number.
template <GoodsItems Items>
class Goods final : public GoodsButton {
public:
    explicit Goods(Items item) : GoodsButton(kGoodsItems<Items>.count), _toysGroup(item) {}

    /// Which item of the group this is. A value that is no member never becomes available.
    Items _toysGroup;

    void isBuyedGoods() override { СommonCheckingButton(_toysGroup, true); }
    void СommonCheckingButton(Items toysGroup, bool isButton) { SwitchStateOfButton(isButton, toysGroup); }

private:
    void Start() override { СommonCheckingButton(_toysGroup, false); }
};

using Goods_BathToys = Goods<TG_BathToys>;
using Goods_Beanbags = Goods<TG_Beanbags>;
using Goods_Bibs = Goods<TG_Bibs>;
using Goods_Blankets = Goods<TG_Blankets>;
using Goods_Boots = Goods<TG_Boots>;
using Goods_Cookies = Goods<TG_Cookies>;
using Goods_Costumes = Goods<TG_Costumes>;
using Goods_Diapers = Goods<TG_Diapers>;
using Goods_Glasses = Goods<TG_Glasses>;
using Goods_HangingToys = Goods<TG_HangingToys>;
using Goods_Hats = Goods<TG_Hats>;
using Goods_Juices = Goods<TG_Juices>;
using Goods_Mixes = Goods<TG_Mixes>;
using Goods_Mobiles = Goods<TG_Mobiles>;
using Goods_Nipples = Goods<TG_Nipples>;
using Goods_Paps = Goods<TG_Paps>;
using Goods_Puzzles = Goods<TG_Puzzles>;
using Goods_Shirts = Goods<TG_Shirts>;

/// Adds the goods button of the item at the index of a group that a scene knows only as it runs, as where a list's
/// columns each hold a group. Nothing, for a group that is no goods.
GoodsButton* AddGoodsOf(SceneObject& button, GameProductType group, int item);

}  // namespace nursery
