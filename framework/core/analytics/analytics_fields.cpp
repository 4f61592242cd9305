/*
 * Splits a message into pieces, each piece into name and value, and gives each named value the
 * narrowest type that fits.
 */
#include "framework/core/analytics/analytics_fields.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/analytics/analytics_manager.h"
#include "framework/core/utils/text.h"

namespace nursery {

namespace {

// "5" becomes an int and "2.5" a float, while "-5" and "1e3" stay text because of their other
// characters. Digits without a point that do not parse as an int also stay text, rather than lose
// precision as a float.
AnalyticsValue Typed(std::string_view text) {
    if (text.find_first_not_of("0123456789.") == std::string_view::npos) {
        if (const auto whole = ParseNumber<int>(text)) return *whole;
        const auto real = ParseNumber<float>(text);
        if (real && text.find('.') != std::string_view::npos) return *real;
    }
    return std::string(text);
}

void AddField(AnalyticsFields& fields, std::string_view name, AnalyticsValue value) {
    if (std::any_of(fields.begin(), fields.end(), [name](const auto& field) { return field.first == name; })) {
        throw std::invalid_argument("The field " + std::string(name) + " occurs twice");
    }
    fields.emplace_back(name, std::move(value));
}

}  // namespace

AnalyticsFields ParseAnalyticsFields(std::string_view message) {
    AnalyticsFields fields;
    for (const std::string_view piece : SplitNonEmpty(message, AnalyticsManager::field_separator)) {
        const auto parts = SplitNonEmpty(piece, AnalyticsManager::value_separator);
        // A lone value is kept as text, even "5". Two of them, as in "a;b", share the default name
        // and so throw.
        if (parts.size() == 1) AddField(fields, AnalyticsManager::default_field_name, std::string(parts[0]));
        if (parts.size() > 1) AddField(fields, parts[0], Typed(Trim(parts[1])));
    }
    return fields;
}

}  // namespace nursery
