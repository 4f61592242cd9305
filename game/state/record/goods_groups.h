#pragma once

#include <array>
#include <string_view>

#include "game/state/record/game_enums.h"

namespace nursery {

struct GoodsGroup {
    GameProductType type;
    std::string_view name;  ///< The word in the names of the group's saved fields.
    std::size_t count;
};

/// Every group of goods, in the order of the save record.
inline constexpr std::array<GoodsGroup, 18> kGoodsGroups{{
    {GameProductType::Blanket, "Blanket", 6},
    {GameProductType::Nipple, "Nipples", 17},
    {GameProductType::Mobile, "Mobiles", 4},
    {GameProductType::HangingToy, "HangingToys", 16},
    {GameProductType::Bib, "Bibs", 9},
    {GameProductType::Cookie, "Cookies", 11},
    {GameProductType::Pap, "Paps", 8},
    {GameProductType::Mix, "Mixes", 6},
    {GameProductType::Juice, "Juices", 8},
    {GameProductType::Beanbag, "Beanbags", 5},
    {GameProductType::Puzzles, "Puzzles", 4},
    {GameProductType::Boot, "Boots", 9},
    {GameProductType::PersonCostume, "Costumes", 11},
    {GameProductType::Shirt, "Shirts", 9},
    {GameProductType::Glasses, "Glasses", 6},
    {GameProductType::Hats, "Hats", 13},
    {GameProductType::Diapers, "Diapers", 7},
    {GameProductType::BathToy, "BathToys", 5},
}};

/// 0 for a type that is no group.
constexpr std::size_t GoodsCount(GameProductType type) {
    for (const GoodsGroup& group : kGoodsGroups) {
        if (group.type == type) return group.count;
    }
    return 0;
}

}  // namespace nursery
