#pragma once

#include <vector>

#include "game/state/products/product.h"

namespace nursery::bedroom {

/// A blanket: small for the panel, and spread for the cradle.
struct BlanketSkin final : IProduct {
    BlanketSkin(Sprite icon, Sprite spread) : _blanketIcon(std::move(icon)), _skinSprite(std::move(spread)) {}

    GameProductType GetProductType() const override { return GameProductType::Blanket; }
    Sprite GetProductIcon() const override { return _blanketIcon; }
    const Sprite& SkinSprite() const { return _skinSprite; }

    Sprite _blanketIcon;
    Sprite _skinSprite;
};

using BlanketSkins = std::vector<BlanketSkin>;

/// All that there are, in the order in which the save record counts them.
BlanketSkins LoadBlanketSkins();

/// The spread blanket of a saved number; the first when it names none.
const Sprite& SpreadBlanket(const BlanketSkins& skins, int stored);

}  // namespace nursery::bedroom
