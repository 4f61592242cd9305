/*
 * Small text helpers that work byte by byte. Trim and SplitNonEmpty copy no characters: their
 * results point into the caller's text and must not outlive it.
 */
#include "framework/core/utils/text.h"

#include <algorithm>

namespace nursery {

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // Other bytes, such as those of UTF-8 letters beyond ASCII, stay as they are.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    const auto first = text.find_first_not_of(characters);
    // Nothing but trimmed characters is left; going on would pass npos to substr, which throws.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::vector<std::string_view> SplitNonEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator the piece runs to the end, and the next start lies past it,
        // which ends the loop. "a,,b" gives "a" and "b".
        const auto end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

}  // namespace nursery
