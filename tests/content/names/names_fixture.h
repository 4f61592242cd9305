#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "tests/content/names/code_scan.h"
#include "tests/content/names/content_index.h"

namespace nursery {

/// The game's own code, whose literals name content.
inline const std::vector<std::string> kCodeFolders = {"app", "engine", "framework", "game"};

/// The calls and variables that take a sound by name: `PlaySound`, `PlayVoice`, `kWipeSound`, `.tapSound`, `Say`.
inline const std::regex kSoundAsker(
    "[A-Za-z_:]*(sound|voice|music|melody|say|phrase|audioclip)[A-Za-z_]*|AudioController(Base)?::Play",
    std::regex::icase);

inline std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

inline bool IsNumber(const std::string& text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c); });
}

/// The code's literals and the baked content, read once for all the tests.
struct ContentNames : testing::Test {
    static void SetUpTestSuite() {
        code = new std::vector<Literal>(ScanLiterals(NURSERY_SOURCE_DIR, kCodeFolders));
        content = new ContentIndex(ReadContentIndex());
    }
    static void TearDownTestSuite() {
        delete code;
        delete content;
    }
    static inline std::vector<Literal>* code = nullptr;
    static inline ContentIndex* content = nullptr;
};

}  // namespace nursery
