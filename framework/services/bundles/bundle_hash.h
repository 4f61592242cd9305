#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nursery {

/// The 128-bit version under which the cache keeps a bundle: four words, written as 32 hexadecimal digits with the
/// first word first. A version number alone is the last word, with the others 0.
struct Hash128 {
    std::array<std::uint32_t, 4> words{};

    static Hash128 FromVersion(std::uint32_t version) { return {{0, 0, 0, version}}; }
    /// Nothing unless the text is exactly 32 hexadecimal digits.
    static std::optional<Hash128> Parse(std::string_view hex);

    bool IsZero() const { return *this == Hash128{}; }
    std::string ToString() const;

    bool operator==(const Hash128&) const = default;
};

}  // namespace nursery
