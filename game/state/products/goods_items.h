#pragma once

#include <concepts>
#include <cstddef>
#include <initializer_list>

#include "game/state/record/goods_groups.h"

namespace nursery {

/// The group of goods that an enumeration of items belongs to, and how many items it has.
struct GoodsItemsInfo {
    GameProductType group;
    std::size_t count;
};

/// An enumeration with one member per item of a group of goods, numbered from 0: the member's value is the item's
/// index in the group's stored arrays. A value outside the members is no item; the underlying type is fixed so that
/// such a value can still be held, and refused.
template <class Items>
concept GoodsItems = requires(Items item) {
    { GoodsItemsOf(item) } -> std::same_as<GoodsItemsInfo>;
};

template <GoodsItems Items>
inline constexpr GoodsItemsInfo kGoodsItems = GoodsItemsOf(Items{});

/// The item at an index where a scene counts the items of a group rather than naming them.
template <GoodsItems Items>
constexpr Items GoodsItemAt(int index) {
    return static_cast<Items>(index);
}

/// Declares the items of a group, and refuses to build unless they are as many as the save record stores:
///
///     NURSERY_GOODS_ITEMS(TG_Mobiles, Mobile, Mobile_1, Mobile_2, Mobile_3, Mobile_4)
#define NURSERY_GOODS_ITEMS(Items, Group, ...)                                                             \
    enum Items : int { __VA_ARGS__ };                                                                      \
    constexpr ::nursery::GoodsItemsInfo GoodsItemsOf(Items) {                                              \
        return {::nursery::GameProductType::Group, std::initializer_list<Items>{__VA_ARGS__}.size()};      \
    }                                                                                                      \
    static_assert(GoodsItemsOf(Items{}).count == ::nursery::GoodsCount(::nursery::GameProductType::Group), \
                  #Items " must have one member for each stored item of its group")

NURSERY_GOODS_ITEMS(TG_BathToys, BathToy, BathToy_1, BathToy_2, BathToy_3, BathToy_4, BathToy_5);
NURSERY_GOODS_ITEMS(TG_Beanbags, Beanbag, Beanbag_1, Beanbag_2, Beanbag_3, Beanbag_4, Beanbag_5);
NURSERY_GOODS_ITEMS(TG_Bibs, Bib, Bib_1, Bib_2, Bib_3, Bib_4, Bib_5, Bib_6, Bib_7, Bib_8, Bib_9);
NURSERY_GOODS_ITEMS(TG_Blankets, Blanket, Blanket_1, Blanket_2, Blanket_3, Blanket_4, Blanket_5, Blanket_6);
NURSERY_GOODS_ITEMS(TG_Boots, Boot, Boots_1, Boots_2, Boots_3, Boots_4, Boots_5, Boots_6, Boots_7, Boots_8, Boots_9);
NURSERY_GOODS_ITEMS(TG_Cookies, Cookie, Cookies_1, Cookies_2, Cookies_3, Cookies_4, Cookies_5, Cookies_6, Cookies_7,
                    Cookies_8, Cookies_9, Cookies_10, Cookies_11);
NURSERY_GOODS_ITEMS(TG_Costumes, PersonCostume, Costume_1, Costume_2, Costume_3, Costume_4, Costume_5, Costume_6,
                    Costume_7, Costume_8, Costume_9, Costume_10, Costume_11);
NURSERY_GOODS_ITEMS(TG_Diapers, Diapers, Diaper_1, Diaper_2, Diaper_3, Diaper_4, Diaper_5, Diaper_6, Diaper_7);
NURSERY_GOODS_ITEMS(TG_Glasses, Glasses, Glasses_1, Glasses_2, Glasses_3, Glasses_4, Glasses_5, Glasses_6);
NURSERY_GOODS_ITEMS(TG_HangingToys, HangingToy, HangingToy_1, HangingToy_2, HangingToy_3, HangingToy_4, HangingToy_5,
                    HangingToy_6, HangingToy_7, HangingToy_8, HangingToy_9, HangingToy_10, HangingToy_11, HangingToy_12,
                    HangingToy_13, HangingToy_14, HangingToy_15, HangingToy_16);
NURSERY_GOODS_ITEMS(TG_Hats, Hats, Hat_1, Hat_2, Hat_3, Hat_4, Hat_5, Hat_6, Hat_7, Hat_8, Hat_9, Hat_10, Hat_11,
                    Hat_12, Hat_13);
NURSERY_GOODS_ITEMS(TG_Juices, Juice, Juice_1, Juice_2, Juice_3, Juice_4, Juice_5, Juice_6, Juice_7, Juice_8);
NURSERY_GOODS_ITEMS(TG_Mixes, Mix, Mix_1, Mix_2, Mix_3, Mix_4, Mix_5, Mix_6);
NURSERY_GOODS_ITEMS(TG_Mobiles, Mobile, Mobile_1, Mobile_2, Mobile_3, Mobile_4);
NURSERY_GOODS_ITEMS(TG_Nipples, Nipple, Nipple_1, Nipple_2, Nipple_3, Nipple_4, Nipple_5, Nipple_6, Nipple_7, Nipple_8,
                    Nipple_9, Nipple_10, Nipple_11, Nipple_12, Nipple_13, Nipple_14, Nipple_15, Nipple_16, Nipple_17);
NURSERY_GOODS_ITEMS(TG_Paps, Pap, Pap_1, Pap_2, Pap_3, Pap_4, Pap_5, Pap_6, Pap_7, Pap_8);
NURSERY_GOODS_ITEMS(TG_Puzzles, Puzzles, Puzzle_1, Puzzle_2, Puzzle_3, Puzzle_4);
NURSERY_GOODS_ITEMS(TG_Shirts, Shirt, Shirt_1, Shirt_2, Shirt_3, Shirt_4, Shirt_5, Shirt_6, Shirt_7, Shirt_8, Shirt_9);

/// Every group's items, so that a scene that knows its group only as it runs can still name an item in its terms.
template <GoodsItems... Items>
struct GoodsItemsList {};
using AllGoodsItems = GoodsItemsList<TG_BathToys, TG_Beanbags, TG_Bibs, TG_Blankets, TG_Boots, TG_Cookies, TG_Costumes,
                                     TG_Diapers, TG_Glasses, TG_HangingToys, TG_Hats, TG_Juices, TG_Mixes, TG_Mobiles,
                                     TG_Nipples, TG_Paps, TG_Puzzles, TG_Shirts>;

namespace goods_items_check {

template <GoodsItems... Items>
constexpr bool NamesEveryGroupOnce(GoodsItemsList<Items...>) {
    for (const GoodsGroup& group : kGoodsGroups) {
        if (((kGoodsItems<Items>.group == group.type ? 1 : 0) + ...) != 1) return false;
    }
    return sizeof...(Items) == kGoodsGroups.size();
}
static_assert(NamesEveryGroupOnce(AllGoodsItems{}), "every group of goods needs its enumeration of items, once");

}  // namespace goods_items_check

}  // namespace nursery
