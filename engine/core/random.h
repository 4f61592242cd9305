#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace nursery {

/// The game's one source of chance. The same seed gives the same numbers on every machine.
class Random {
public:
    static void Seed(std::uint32_t seed);

    /// From `min` up to but excluding `max`; `min` when the range is empty.
    static int Range(int min, int max);
    /// From `min` to `max`, both included.
    static float Range(float min, float max);
    static float Value() { return Range(0.0f, 1.0f); }

    /// An index into `count` things.
    static std::size_t Index(std::size_t count) { return static_cast<std::size_t>(Range(0, static_cast<int>(count))); }

    template <class List>
    static auto Pick(const List& list) {
        if (std::empty(list)) throw std::out_of_range("There is nothing to pick from");
        return *std::next(std::begin(list), static_cast<std::ptrdiff_t>(Index(std::size(list))));
    }
};

}  // namespace nursery
