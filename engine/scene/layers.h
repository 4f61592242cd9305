#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace nursery {

/// The number of a named layer, given out on first use. "Default" is 0; there can be 32.
int LayerIndex(std::string_view name);

/// A set of layers. The default holds them all.
struct LayerMask {
    std::uint32_t bits = ~0U;

    static LayerMask Only(std::initializer_list<std::string_view> names);
    static LayerMask AllBut(std::initializer_list<std::string_view> names) { return {~Only(names).bits}; }

    bool Has(int layer) const { return ((bits >> layer) & 1U) != 0; }
};

}  // namespace nursery
