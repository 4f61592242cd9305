#pragma once

#include "engine/scene/component.h"
#include "game/state/record/game_enums.h"

namespace nursery {

/// Says whether the item on a button of an older room may be used. Every item may, once its button has started.
/// The object has an image of its own, and its first child is the picture of a lock.
class GoodsButton : public Component {
public:
    GoodsButton(GameProductType group, int item) : _toysGroup(item), _group(group) {}

    /// Which item of the group this is, from 0. One that the group does not have never becomes available.
    int _toysGroup;
    bool isBuyedThisGood = false;

    /// For a tap on an item that is not available. Nothing is for sale, so nothing comes of it.
    void isBuyedGoods() { СommonCheckingButton(_toysGroup, true); }
    /// Shows an item of the group as available, unless `isButton`.
    void СommonCheckingButton(int toysGroup, bool isButton);
    void SwitchStateOfButton(bool isButton, int numArray) { СommonCheckingButton(numArray, isButton); }

private:
    void Start() override { СommonCheckingButton(_toysGroup, false); }
    void VisualStateButton();

    GameProductType _group;
};

/// The goods button of one group: `button.Add<Goods_Bibs>(3)`.
template <GameProductType kGroup>
class Goods final : public GoodsButton {
public:
    explicit Goods(int item = 0) : GoodsButton(kGroup, item) {}
};

using Goods_BathToys = Goods<GameProductType::BathToy>;
using Goods_Beanbags = Goods<GameProductType::Beanbag>;
using Goods_Bibs = Goods<GameProductType::Bib>;
using Goods_Blankets = Goods<GameProductType::Blanket>;
using Goods_Boots = Goods<GameProductType::Boot>;
using Goods_Cookies = Goods<GameProductType::Cookie>;
using Goods_Costumes = Goods<GameProductType::PersonCostume>;
using Goods_Diapers = Goods<GameProductType::Diapers>;
using Goods_Glasses = Goods<GameProductType::Glasses>;
using Goods_HangingToys = Goods<GameProductType::HangingToy>;
using Goods_Hats = Goods<GameProductType::Hats>;
using Goods_Juices = Goods<GameProductType::Juice>;
using Goods_Mixes = Goods<GameProductType::Mix>;
using Goods_Mobiles = Goods<GameProductType::Mobile>;
using Goods_Nipples = Goods<GameProductType::Nipple>;
using Goods_Paps = Goods<GameProductType::Pap>;
using Goods_Puzzles = Goods<GameProductType::Puzzles>;
using Goods_Shirts = Goods<GameProductType::Shirt>;

}  // namespace nursery
