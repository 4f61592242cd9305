/*
 * Builds the starting prices and locks for the groups of goods and finds a group's lists by type.
 * The constructor makes one `Group` per row of `kGoodsGroups`, and `Find` relies on that shared
 * index. The getters hand out pointers into the record itself, so writes through them change what
 * is saved next.
 */
#include "game/state/record/prices_record.h"

#include <algorithm>
#include <numeric>

namespace nursery {
namespace {

constexpr int kItemPrice = 20;

PricesRecord::Group DefaultsOf(const GoodsGroup& goods) {
    PricesRecord::Group group{std::vector<int>(goods.count), std::vector<int>(goods.count, kItemPrice),
                              std::vector<bool>(goods.count)};
    std::iota(group.sequence.begin(), group.sequence.end(), 0);
    // Replaces the run 0 to 3 with four values whose last is 4, so a sequence value can exceed the
    // last index.
    if (goods.type == GameProductType::Puzzles) group.sequence = {0, 1, 2, 4};
    // `front` needs a count of at least 1, which every row has.
    group.prices.front() = 0;
    group.unlocked.front() = true;
    return group;
}

}  // namespace

PricesRecord::PricesRecord() {
    std::ranges::transform(kGoodsGroups, groups.begin(), DefaultsOf);
}

std::vector<int>* PricesRecord::GetGroupProductsPricesByType(GameProductType type) {
    Group* group = Find(type);
    return group ? &group->prices : nullptr;
}

std::vector<bool>* PricesRecord::GetUnlockedProductsArrayByType(GameProductType type) {
    Group* group = Find(type);
    return group ? &group->unlocked : nullptr;
}

PricesRecord::Group* PricesRecord::Find(GameProductType type) {
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (kGoodsGroups[i].type == type) return &groups[i];
    }
    return nullptr;
}

}  // namespace nursery
