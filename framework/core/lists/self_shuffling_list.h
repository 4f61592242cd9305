#pragma once

#include <cstdlib>
#include <vector>

#include "framework/core/utils/random_picks.h"

namespace nursery::Quv::Utility {

/// A list that shuffles itself at the first draw and is then dealt round and round in that order. It shuffles again
/// only when told to, or when its size has changed by two or more.
template <class T>
class RandomList : public std::vector<T> {
public:
    explicit RandomList(int capacity = 0) { this->reserve(static_cast<std::size_t>(capacity)); }
    explicit RandomList(std::vector<T> source) : std::vector<T>(std::move(source)) {}

    /// The position of the element dealt last.
    int index = 0;

    /// The default value when the list is empty.
    T Get() {
        const int count = static_cast<int>(this->size());
        if (count == 0) return T{};
        if (std::abs(last_shuffled - count) > 1) {
            Utils::ShuffleThis(*this);
            last_shuffled = count;
            index = 0;
        }
        index = (index + 1) % count;
        return (*this)[static_cast<std::size_t>(index)];
    }

    void ForceShuffle() { last_shuffled = kNeverShuffled; }

private:
    static constexpr int kNeverShuffled = -3;

    int last_shuffled = kNeverShuffled;
};

}  // namespace nursery::Quv::Utility
