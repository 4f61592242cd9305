#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/core/utils/text.h"

namespace nursery {

/// The members of an enumeration and their names, in the order given to `NURSERY_ENUM_NAMES`.
template <class E>
struct EnumTable {
    EnumTable(std::vector<E> members, std::string_view spelling) : values(std::move(members)) {
        for (const std::string_view name : SplitNonEmpty(spelling, ',')) names.push_back(Trim(name));
    }

    std::vector<E> values;
    std::vector<std::string_view> names;
};

/// Makes an enumeration's names data. Write it after the enumeration, in the same namespace, listing every member:
///
///     enum class Meal { Milk, Porridge = 5 };
///     NURSERY_ENUM_NAMES(Meal, Milk, Porridge)
#define NURSERY_ENUM_NAMES(Enum, ...)                                               \
    [[maybe_unused]] inline const ::nursery::EnumTable<Enum>& EnumTableOf(Enum) {   \
        using enum Enum;                                                            \
        static const ::nursery::EnumTable<Enum> table({__VA_ARGS__}, #__VA_ARGS__); \
        return table;                                                               \
    }

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumTableOf(value);
};

template <NamedEnum E>
const std::vector<E>& EnumValues() {
    return EnumTableOf(E{}).values;
}

/// The member's name, or the number of a value that is no member.
template <NamedEnum E>
std::string EnumName(E value) {
    const auto& table = EnumTableOf(value);
    for (std::size_t i = 0; i < table.values.size(); ++i) {
        if (table.values[i] == value) return std::string(table.names[i]);
    }
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

/// The member of that name in any letter case, or the value of a decimal number, member or not.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    text = Trim(text);
    const auto& table = EnumTableOf(E{});
    for (std::size_t i = 0; i < table.values.size(); ++i) {
        if (EqualsIgnoringCase(table.names[i], text)) return table.values[i];
    }
    const auto number = ParseNumber<std::underlying_type_t<E>>(text);
    return number ? std::optional(static_cast<E>(*number)) : std::nullopt;
}

namespace Utils {

template <NamedEnum E>
E ToEnum(std::string_view text, E fallback = E{}) {
    return ParseEnum<E>(text).value_or(fallback);
}

/// Adds the value's name to a set of texts.
template <class Set, NamedEnum E>
void Add(Set& names, E value) {
    names.insert(EnumName(value));
}

}  // namespace Utils

namespace Extensions {

template <NamedEnum E>
int GetEnumSize(E = E{}) {
    return static_cast<int>(EnumValues<E>().size());
}

}  // namespace Extensions

}  // namespace nursery
