#pragma once

#include <algorithm>
#include <chrono>

#include "framework/core/utils/enum_names.h"
#include "game/state/record/store/xml_element.h"

/// Plain values as the text of an element, whatever the locale. `Read` throws an `XmlError` for a text of the wrong
/// type or out of range.
namespace nursery::XML {

void Write(XmlElement& element, int value);
void Write(XmlElement& element, float value);
void Write(XmlElement& element, bool value);
void Write(XmlElement& element, const std::string& value);
/// As "2024-03-09T18:00:00".
void Write(XmlElement& element, std::chrono::local_seconds value);

void Read(const XmlElement& element, int& value);
void Read(const XmlElement& element, float& value);
void Read(const XmlElement& element, bool& value);
void Read(const XmlElement& element, std::string& value);
void Read(const XmlElement& element, std::chrono::local_seconds& value);

[[noreturn]] void Refuse(const XmlElement& element, std::string_view expected);

template <NamedEnum E>
void Write(XmlElement& element, E value) {
    element.text = EnumName(value);
}

template <NamedEnum E>
void Read(const XmlElement& element, E& value) {
    const std::optional<E> parsed = ParseEnum<E>(element.text);
    if (!parsed || std::ranges::count(EnumValues<E>(), *parsed) == 0) Refuse(element, "a known name");
    value = *parsed;
}

}  // namespace nursery::XML
