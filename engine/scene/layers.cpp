/*
 * Numbers layers by their place in a list of names that only grows, so a number once given stays
 * valid.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/immortal.h"

namespace nursery {
namespace {

constexpr std::size_t kMostLayers = 32;

struct LayerNames {
    std::vector<std::string> names{"Default"};
};

}  // namespace

int LayerIndex(std::string_view name) {
    auto& names = Immortal<LayerNames>().names;
    const auto index = static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
    // Reached only by a new name when 32 are taken, since known names sit at 0 to 31. The limit
    // also keeps the shift in `Only` within the mask's 32 bits.
    if (index == kMostLayers) throw std::length_error("No room for the layer " + std::string(name));
    if (index == names.size()) names.emplace_back(name);
    return static_cast<int>(index);
}

LayerMask LayerMask::Only(std::initializer_list<std::string_view> names) {
    LayerMask mask{0};
    for (const auto name : names) mask.bits |= 1U << LayerIndex(name);
    return mask;
}

}  // namespace nursery
