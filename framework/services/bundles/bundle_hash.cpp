/*
 * Turns a bundle version into 32 digits and back, eight per word; the zero padding in ToString
 * gives the fixed width that Parse needs.
 */
#include "framework/services/bundles/bundle_hash.h"

#include <fmt/format.h>

#include <charconv>

namespace nursery {

namespace {

constexpr std::size_t kDigitsPerWord = 8;

}  // namespace

std::optional<Hash128> Hash128::Parse(std::string_view hex) {
    Hash128 hash;
    if (hex.size() != hash.words.size() * kDigitsPerWord) return std::nullopt;
    for (std::size_t i = 0; i < hash.words.size(); ++i) {
        const char* first = hex.data() + i * kDigitsPerWord;
        const char* last = first + kDigitsPerWord;
        constexpr int kHex = 16;
        const auto [end, error] = std::from_chars(first, last, hash.words[i], kHex);
        // from_chars stops quietly at a foreign character: "0000001g" yields 1 after seven digits,
        // so only the check of end rejects it.
        if (error != std::errc() || end != last) return std::nullopt;
    }
    return hash;
}

std::string Hash128::ToString() const {
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", words[0], words[1], words[2], words[3]);
}

}  // namespace nursery
