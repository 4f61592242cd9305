/*
 * Holds the table that ties each group of goods to its size and to the names of its three stored
 * lists. Its order and length shape other records: `PricesRecord` keeps one `Group` per row at the
 * same index, and `OccupancyBonusArrays` has one slot per row. The price record finds a row by
 * type, builds its default lists from `count` and is saved under the row's names. The table is a
 * compile-time constant, so nothing has to be set up before it is used.
 */
#pragma once

#include <array>

#include "game/state/record/game_enums.h"

namespace nursery {

struct GoodsGroup {
    GameProductType type;
    // The length of the default lists, not a cap on loaded ones. Raised from 6 to 7, it lets an
    // old save fill items 0 to 5 while item 6 keeps its default; lowered to 5, it still leaves six
    // items after such a save is loaded.
    std::size_t count;
    // The names under which the save record stores the group's fields.
    const char* sequenceField;
    const char* pricesField;
    const char* unlockedField;
};

/// Every group of goods, in the order of the save record.
inline constexpr std::array<GoodsGroup, 18> kGoodsGroups{{
    {GameProductType::Blanket, 6, "sequence_BlanketArray", "prc_BlanketArray", "is_BlanketUnlocked"},
    {GameProductType::Nipple, 17, "sequence_NipplesArray", "prc_NipplesArray", "is_NipplesUnlocked"},
    {GameProductType::Mobile, 4, "sequence_MobilesArray", "prc_MobilesArray", "is_MobilesUnlocked"},
    {GameProductType::HangingToy, 16, "sequence_HangingToysArray", "prc_HangingToysArray", "is_HangingToysUnlocked"},
    {GameProductType::Bib, 9, "sequence_BibsArray", "prc_BibsArray", "is_BibsUnlocked"},
    {GameProductType::Cookie, 11, "sequence_CookiesArray", "prc_CookiesArray", "is_CookiesUnlocked"},
    {GameProductType::Pap, 8, "sequence_PapsArray", "prc_PapsArray", "is_PapsUnlocked"},
    {GameProductType::Mix, 6, "sequence_MixesArray", "prc_MixesArray", "is_MixesUnlocked"},
    {GameProductType::Juice, 8, "sequence_JuicesArray", "prc_JuicesArray", "is_JuicesUnlocked"},
    {GameProductType::Beanbag, 5, "sequence_BeanbagsArray", "prc_BeanbagsArray", "is_BeanbagsUnlocked"},
    {GameProductType::Puzzles, 4, "sequence_PuzzlesArray", "prc_PuzzlesArray", "is_PuzzlesUnlocked"},
    {GameProductType::Boot, 9, "sequence_BootsArray", "prc_BootsArray", "is_BootsUnlocked"},
    {GameProductType::PersonCostume, 11, "sequence_CostumesArray", "prc_CostumesArray", "is_CostumesUnlocked"},
    {GameProductType::Shirt, 9, "sequence_ShirtsArray", "prc_ShirtsArray", "is_ShirtsUnlocked"},
    {GameProductType::Glasses, 6, "sequence_GlassesArray", "prc_GlassesArray", "is_GlassesUnlocked"},
    {GameProductType::Hats, 13, "sequence_HatsArray", "prc_HatsArray", "is_HatsUnlocked"},
    {GameProductType::Diapers, 7, "sequence_DiapersArray", "prc_DiapersArray", "is_DiapersUnlocked"},
    {GameProductType::BathToy, 5, "sequence_BathToysArray", "prc_BathToysArray", "is_BathToysUnlocked"},
}};

/// 0 for a type that is no group.
constexpr std::size_t GoodsCount(GameProductType type) {
    // No type appears twice in the table, so the first match is the only one.
    for (const GoodsGroup& group : kGoodsGroups) {
        if (group.type == type) return group.count;
    }
    return 0;
}

}  // namespace nursery
