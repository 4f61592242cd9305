/*
 * Gathers the pieces of names that code and content spell, then tells whether a given name can be
 * built from them. The constructor sorts each literal into whole words, starts, ends and formats,
 * and adds enumerators, data words and clip events to the words. Names then strips starts and ends
 * off a name until a word or number is left.
 */
#include "tests/content/names/spelled.h"

#include <algorithm>
#include <optional>

#include "tests/content/names/names_fixture.h"

namespace nursery {
namespace {

/// `fmt::format("{}/NetBack{}", kSheet, i)`, as a pattern that any text may fill: anything at the start, where a
/// folder goes, and one part of a name elsewhere. A format with no word of its own names nothing.
std::optional<std::regex> FormatPattern(const std::string& text) {
    static const std::regex kSpecial(R"([.^$|()\[\]{}*+?\\])");
    static const std::regex kWord("[A-Za-z_]{3,}");
    if (text.find("{}") == std::string::npos) return std::nullopt;
    std::string pattern;
    bool hasWord = false;
    // "{}/NetBack{}" becomes ".+/NetBack[^/]+". The last round finds no "{}", takes the rest of
    // the text and ends the loop.
    for (size_t at = 0, next = 0; next != std::string::npos; at = next + 2) {
        next = text.find("{}", at);
        const std::string part = text.substr(at, next - at);
        hasWord = hasWord || std::regex_search(part, kWord);
        pattern += std::regex_replace(part, kSpecial, "\\$&");
        if (next != std::string::npos) pattern += next == 0 ? ".+" : "[^/]+";
    }
    // Otherwise "{}_{}" would fit almost any name with an underscore in it.
    if (!hasWord) return std::nullopt;
    return std::regex(pattern);
}

}  // namespace

Spelled::Spelled(const std::vector<Literal>& code, const ContentIndex& content) {
    const std::set<std::string> takers = FilesThatCall(NURSERY_SOURCE_DIR, kCodeFolders, "Content::GetSprites");
    for (const Literal& literal : code) {
        if (literal.isPrefix) prefixes.push_back(literal.value);
        if (literal.isSuffix) suffixes.push_back(literal.value);
        if (!literal.isPrefix && !literal.isSuffix) words.insert(literal.value);
        if (std::regex_match(literal.asker, kSoundAsker)) soundWords.insert(Lower(literal.value));
        if (auto format = FormatPattern(literal.value)) formats.push_back(std::move(*format));
        // A sheet that the code names alone is completed with names, or taken whole.
        if (!content.sheets.contains(literal.value)) continue;
        // With "sheets/bibs/" as a start, the word "Star" accounts for the sprite
        // "sheets/bibs/Star".
        prefixes.push_back(literal.value + "/");
        if (takers.contains(literal.where.substr(0, literal.where.find(':')))) wholeSheets.insert(literal.value);
    }
    for (const std::string& name : ScanEnumerators(NURSERY_SOURCE_DIR, kCodeFolders)) words.insert(name);
    words.insert(content.dataWords.begin(), content.dataWords.end());
    for (const auto& [event, clips] : content.eventsAsked) words.insert(event);
}

// `joins` is how many more pieces may be stripped; each strip uses one, which also bounds the
// recursion.
bool Spelled::Names(const std::string& name, int joins) const {
    const auto starts = [&](const std::string& prefix) {
        return name.starts_with(prefix) && Names(name.substr(prefix.size()), joins - 1);
    };
    const auto ends = [&](const std::string& suffix) {
        return name.ends_with(suffix) && Names(name.substr(0, name.size() - suffix.size()), joins - 1);
    };
    if (words.contains(name) || IsNumber(name)) return true;
    if (joins > 0 && (std::ranges::any_of(prefixes, starts) || std::ranges::any_of(suffixes, ends))) return true;
    const auto fills = [&](const std::regex& format) { return std::regex_match(name, format); };
    // Formats are tried on the full name only, not on what is left after a strip.
    return joins == kJoins && std::ranges::any_of(formats, fills);
}

}  // namespace nursery
