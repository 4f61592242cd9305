#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace nursery {

struct StyledLetter {
    char32_t letter = 0;
    bool isBold = false;
    std::optional<Color> color;
};

/// Fills `letters` from UTF-8, obeying bold and colour tags if asked. Anything else in angle brackets is plain text.
void ParseRichText(std::string_view text, bool obeysTags, std::vector<StyledLetter>& letters);

std::string WithoutTags(std::string_view text);

}  // namespace nursery
