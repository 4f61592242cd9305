/*
 * Translates between two-letter codes and device language numbers by scanning one table in either
 * direction. The first matching row wins, so row order decides the answer where a language has
 * several codes.
 */
#include "framework/core/localization/system_language.h"

#include <utility>

namespace nursery::SystemLanguage {

namespace {

using enum Language;

// ToCode gives "no" for Norwegian and "sr" for SerboCroatian because those rows stand before "nb",
// "nn" and "hr".
constexpr std::pair<std::string_view, Language> kCodes[] = {
    {"af", None},       {"ar", Arabic},    {"eu", Basque},     {"be", Belarusian},    {"bg", Bulgarian},
    {"ca", Catalan},    {"zh", Chinese},   {"cs", Czech},      {"da", Danish},        {"nl", Dutch},
    {"en", English},    {"et", Estonian},  {"fo", Faroese},    {"fi", Finnish},       {"fr", French},
    {"de", German},     {"el", Greek},     {"he", Hebrew},     {"hu", Hungarian},     {"is", Icelandic},
    {"id", Indonesian}, {"it", Italian},   {"ja", Japanese},   {"ko", Korean},        {"lv", Latvian},
    {"lt", Lithuanian}, {"no", Norwegian}, {"nb", Norwegian},  {"nn", Norwegian},     {"pl", Polish},
    {"pt", Portuguese}, {"ro", Romanian},  {"ru", Russian},    {"sr", SerboCroatian}, {"hr", SerboCroatian},
    {"sk", Slovak},     {"sl", Slovenian}, {"es", Spanish},    {"sv", Swedish},       {"th", Thai},
    {"tr", Turkish},    {"uk", Ukrainian}, {"vi", Vietnamese}, {"hi", kHindi},
};

}  // namespace

Language FromCode(std::string_view code) {
    for (const auto& [known, language] : kCodes) {
        if (EqualsIgnoringCase(known, code)) return language;
    }
    // A code without a row ends here, not at None, which is the answer for "af".
    return kUnknown;
}

std::string_view ToCode(Language language) {
    for (const auto& [code, known] : kCodes) {
        if (known == language) return code;
    }
    // kChineseSimplified, kChineseTraditional and kUnknown have no row, so they end here.
    return {};
}

}  // namespace nursery::SystemLanguage
