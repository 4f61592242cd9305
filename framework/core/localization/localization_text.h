#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/localization/language.h"
#include "framework/core/localization/text_format.h"

namespace nursery {

struct LocalTextData {
    std::string key;
    std::string text;
};

/// The string table of one language.
struct LocalizationText {
    /// What is shown for a key that has no text.
    static constexpr std::string_view kEmpty = "####";

    /// Nothing for content that is not of that format. `lang_key` names the column of a comma-separated table.
    static std::optional<LocalizationText> TryParse(std::string_view content, TextFormat format,
                                                    std::string_view lang_key = {});

    /// The first text under exactly that key. Otherwise `defVal`, or, when that is empty, an error and `kEmpty`.
    std::string Get(std::string_view key, std::string_view defVal = {}) const;

    Language loaded_lang = Language::None;
    std::vector<LocalTextData> data;
};

}  // namespace nursery
