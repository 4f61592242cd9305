#pragma once

#include <cstdint>
#include <string_view>

#include "framework/core/utils/enum_names.h"

namespace nursery {

/// The file format of string tables. `none` turns them off, and `Obsolete` is comma-separated. The single-root and
/// several-root forms are read alike.
enum class TextFormat : std::uint8_t { none, JsonSingleRoot, XmlSingleRoot, Obsolete, JsonSeveralRoot, XmlSeveralRoot };
NURSERY_ENUM_NAMES(TextFormat, none, JsonSingleRoot, XmlSingleRoot, Obsolete, JsonSeveralRoot, XmlSeveralRoot)

constexpr bool IsJson(TextFormat format) {
    return format == TextFormat::JsonSingleRoot || format == TextFormat::JsonSeveralRoot;
}

constexpr bool IsXml(TextFormat format) {
    return format == TextFormat::XmlSingleRoot || format == TextFormat::XmlSeveralRoot;
}

constexpr std::string_view FileExtension(TextFormat format) {
    return IsJson(format) ? ".json" : IsXml(format) ? ".xml" : "";
}

}  // namespace nursery
