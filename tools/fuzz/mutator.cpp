/*
 * Damages an input with a few random edits, each made to the result of the one before. Every
 * choice draws from one seeded generator, so the same seed with the same calls gives the same
 * damage. Adding, dropping or reordering a draw therefore changes what an already reported seed
 * replays.
 */
#include "tools/fuzz/mutator.h"

#include <array>

namespace nursery::fuzz {
namespace {

constexpr std::size_t kMostChanges = 8;
constexpr std::size_t kLongestPiece = 64;
constexpr std::size_t kLongestInput = 1 << 20;
constexpr int kByteValues = 256;

using namespace std::string_view_literals;

/// Values that have broken readers before, whatever the format.
constexpr std::array kTroublemakers{
    "-1"sv,   "0"sv,       "2147483647"sv, "-2147483648"sv, "4294967296"sv, "99999999999999999999"sv,
    "1e39"sv, "-1e999"sv,  "nan"sv,        "inf"sv,         "\""sv,         "\\"sv,
    "\0"sv,   "\xff\xfe"sv};

}  // namespace

std::string Mutator::Mutate(std::string input, std::string_view other) {
    for (std::size_t changes = 1 + Below(kMostChanges); changes > 0; --changes) ChangeOnce(input, other);
    // Repeats and insertions may pass the limit in between; only the result is cut.
    if (input.size() > kLongestInput) input.resize(kLongestInput);
    return input;
}

void Mutator::ChangeOnce(std::string& input, std::string_view other) {
    const std::size_t at = PlaceIn(input);
    // `at` may be the very end, where the length comes out as 0. With 10 bytes and `at` 7 it is at
    // most 3, so no edit reaches past the input.
    const std::size_t length = std::min(Below(kLongestPiece), input.size() - at);
    switch (Below(8)) {
        case 0:
            if (at < input.size()) input[at] = static_cast<char>(input[at] ^ (1 << Below(8)));
            break;
        case 1: input.insert(at, 1 + Below(4), static_cast<char>(Below(kByteValues))); break;
        case 2: input.erase(at, length); break;
        case 3: input.insert(at, input.substr(at, length)); break;
        case 4: input.resize(at); break;
        case 5:
            if (!_words.empty()) input.insert(at, _words[Below(_words.size())]);
            break;
        case 6: input.replace(at, length, kTroublemakers[Below(kTroublemakers.size())]); break;
        default: {
            // May equal the size of `other`, for which `substr` gives an empty piece instead of
            // throwing.
            const std::size_t from = Below(other.size() + 1);
            input.insert(at, other.substr(from, Below(kLongestPiece * 4)));
        }
    }
}

std::size_t Mutator::Below(std::size_t count) {
    // A count of 0 would divide by zero; it gives 0 without a draw.
    return count == 0 ? 0 : _chance() % count;
}

}  // namespace nursery::fuzz
