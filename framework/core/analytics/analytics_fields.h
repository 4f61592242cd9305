#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace nursery {

/// Nothing, a text or a number. Anything else is reported as its text.
using AnalyticsValue = std::variant<std::monostate, std::string, int, float>;
using AnalyticsFields = std::vector<std::pair<std::string, AnalyticsValue>>;

/// The field that carries a single value.
inline constexpr std::string_view kDefaultFieldName = "message";

/// Reads a text like "level:5;time:2.5;mode:easy". A piece without a name goes into the default field.
/// Throws when a name occurs twice.
AnalyticsFields ParseAnalyticsFields(std::string_view message);

}  // namespace nursery
