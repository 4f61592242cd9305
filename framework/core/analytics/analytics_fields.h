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

/// Reads a text like "level:5;time:2.5;mode:easy". A piece without a name goes into
/// `AnalyticsManager::default_field_name`.
/// Throws when a name occurs twice.
AnalyticsFields ParseAnalyticsFields(std::string_view message);

}  // namespace nursery
