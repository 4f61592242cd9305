#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nursery {

/// Case is folded for ASCII letters only, and nothing here depends on the locale.
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

std::string_view Trim(std::string_view text, std::string_view characters = " \t\r\n\f\v");

/// The pieces between separators, without the empty ones.
std::vector<std::string_view> SplitNonEmpty(std::string_view text, char separator);

/// Nothing unless the whole text is one number that fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

/// A truth value as the log spells it.
inline std::string_view TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace nursery
