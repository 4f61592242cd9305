#pragma once

#include <string_view>

#include "framework/core/localization/language.h"

namespace nursery::SystemLanguage {

// Devices number their languages like `Language` up to 39, and then go on with these.
inline constexpr Language kChineseSimplified{40};
inline constexpr Language kChineseTraditional{41};
inline constexpr Language kHindi{42};
inline constexpr Language kUnknown{43};

/// The device number of a two-letter code such as "ru".
Language FromCode(std::string_view code);

/// The two-letter code of a device number; empty when it has none.
std::string_view ToCode(Language language);

}  // namespace nursery::SystemLanguage
