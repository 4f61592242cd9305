#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace nursery::fuzz {

/// Makes damaged files out of sound ones, the way a full disk, a cut write or a curious parent would, and worse.
class Mutator {
public:
    /// `words` are pieces of the format worth dropping in: tags, keys, quotes, numbers out of range.
    Mutator(std::uint32_t seed, std::vector<std::string> words) : _chance(seed), _words(std::move(words)) {}

    /// A few changes to `input`; `other` may lend it a piece.
    std::string Mutate(std::string input, std::string_view other);

private:
    void ChangeOnce(std::string& input, std::string_view other);
    std::size_t Below(std::size_t count);
    std::size_t PlaceIn(const std::string& input) { return Below(input.size() + 1); }

    std::mt19937 _chance;
    std::vector<std::string> _words;
};

}  // namespace nursery::fuzz
