#pragma once

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/content/names/code_scan.h"
#include "tests/content/names/content_index.h"

namespace nursery {

/// Everything that the code and the content spell out, whatever it is for.
struct Spelled {
    std::set<std::string> words;
    std::set<std::string> soundWords;  ///< Given to the audio, which ignores letter case.
    std::vector<std::string> prefixes;
    std::vector<std::string> suffixes;
    std::vector<std::regex> formats;
    std::set<std::string> wholeSheets;  ///< Sheets named where every item of a sheet is taken.

    Spelled(const std::vector<Literal>& code, const ContentIndex& content);

    /// Named whole, by a format, or put together of a start, a name or a number, and an end that the code spells.
    bool Names(const std::string& name, int joins = kJoins) const;

    static constexpr int kJoins = 2;  ///< "sheets/gameroom_toy_icons/" + ("Picture" + name)
};

}  // namespace nursery
