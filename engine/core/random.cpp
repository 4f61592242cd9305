#include "engine/core/random.h"

#include <random>

#include "engine/core/immortal.h"

namespace nursery {
namespace {

// The standard fixes this generator's numbers but not its distributions', so the ranges are cut by hand.
struct Generator {
    std::mt19937 next;
};

}  // namespace

void Random::Seed(std::uint32_t seed) {
    Immortal<Generator>().next.seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>((Immortal<Generator>().next() * span) >> 32U));
}

float Random::Range(float min, float max) {
    const double share = static_cast<double>(Immortal<Generator>().next()) / std::mt19937::max();
    return static_cast<float>(min + (static_cast<double>(max) - min) * share);
}

}  // namespace nursery
