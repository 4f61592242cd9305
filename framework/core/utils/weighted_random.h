#pragma once

#include <span>
#include <vector>

namespace nursery {

/// Draws indices with chances in proportion to their weights.
class WeightedRandom {
public:
    /// The running sums of the weights as shares of their total. Weights that add up to nothing count as equal.
    static std::vector<float> CalcLookups(std::span<const float> weights);

    /// The first index whose running sum reaches the needle; the last when none does, and 0 in an empty table.
    static int BinarySearch(float needle, std::span<const float> lookups);

    /// -1 when there is nothing to draw.
    static int PrecalculatedRandomW(std::span<const float> lookups);
    static int RandomW(std::span<const float> weights) { return PrecalculatedRandomW(CalcLookups(weights)); }
};

}  // namespace nursery
