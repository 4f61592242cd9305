#pragma once

#include <vector>

#include "game/state/record/goods_groups.h"

namespace nursery {

/// The prices and locks of all goods: `Progress::prices()`. They are only data: the child may take any item.
struct PricesRecord {
    struct Group {
        std::vector<int> sequence;
        std::vector<int> prices;
        std::vector<bool> unlocked;

        bool operator==(const Group&) const = default;
    };

    /// In each group the first item is free and unlocked.
    PricesRecord();

    /// Both answer null for a type that is no group.
    std::vector<int>* GetGroupProductsPricesByType(GameProductType type);
    std::vector<bool>* GetUnlockedProductsArrayByType(GameProductType type);

    bool operator==(const PricesRecord&) const = default;

    /// In the order of `kGoodsGroups`.
    std::array<Group, kGoodsGroups.size()> groups;

private:
    Group* Find(GameProductType type);
};

}  // namespace nursery
