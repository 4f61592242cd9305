/*
 * Turns weights into a table of running shares once, after which each draw is a binary search for
 * a random number. Weights 1 and 3 give the table 0.25 and 1.
 */
#include "framework/core/utils/weighted_random.h"

#include <algorithm>
#include <numeric>

#include "engine/core/random.h"

namespace nursery {

std::vector<float> WeightedRandom::CalcLookups(std::span<const float> weights) {
    std::vector<float> sums(weights.size());
    std::partial_sum(weights.begin(), weights.end(), sums.begin());
    if (sums.empty()) return sums;
    // Replaces the sums by 1, 2, 3 and so on, which avoids a division by zero and gives equal
    // steps.
    if (sums.back() == 0) std::iota(sums.begin(), sums.end(), 1.0f);
    const float total = sums.back();
    for (float& sum : sums) sum /= total;
    return sums;
}

int WeightedRandom::BinarySearch(float needle, std::span<const float> lookups) {
    if (lookups.empty()) return 0;
    // The last entry is left out of the search, so a needle above all the others ends on the last
    // index and never past it. With 0.25 and 1, a needle of 0.2 gives 0 and 0.3 gives 1.
    return static_cast<int>(std::lower_bound(lookups.begin(), lookups.end() - 1, needle) - lookups.begin());
}

int WeightedRandom::PrecalculatedRandomW(std::span<const float> lookups) {
    return lookups.empty() ? -1 : BinarySearch(Random::Value(), lookups);
}

}  // namespace nursery
