#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "game/state/products/selectable_product.h"

namespace nursery::gameroom {

/// The costumes, in the order of their themes.
inline constexpr std::array<std::string_view, 11> kCostumes{"Disco",  "Dragon",   "Fairy", "Water", "Yellow", "Unicorn",
                                                            "Knight", "Sombrero", "Santa", "Hero",  "Wizard"};

/// The dressing-up tabs, every picture drawn to fit all six babies: hats, costumes (the tab shown first), tops,
/// diapers, shoes and glasses.
std::vector<SelectableProductsGroup> WardrobeGroups();

/// The icon of a whole costume.
Sprite CostumeIcon(std::string_view costume);

}  // namespace nursery::gameroom
