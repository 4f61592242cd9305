#pragma once

#include <cctype>
#include <concepts>

#include "game/state/record/store/xml_values.h"

/// Records as XML: an element for each field, in order. A record's type `T` supplies `ElementName(const T&)` and
/// `VisitFields(T&, visit)`, which calls `visit(name, field)` for each stored field.
namespace nursery::XML {

inline std::string ElementName(int) {
    return "int";
}

inline std::string ElementName(bool) {
    return "boolean";
}

template <class T>
concept Array = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
concept Record = std::is_class_v<T> && !Array<T> && requires(const T& record) {
    ElementName(record);
};

/// "ArrayOfInt", as an array on its own is named.
template <Array T>
std::string ElementName(const T&) {
    std::string item = ElementName(typename T::value_type{});
    item.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(item.front())));
    return "ArrayOf" + item;
}

template <Record T>
void Write(XmlElement& element, T record);
template <Record T>
void Read(const XmlElement& element, T& record);

template <class T>
void Write(XmlElement& element, const std::vector<T>& items) {
    for (const T& item : items) Write(element.children.emplace_back(XmlElement{.name = ElementName(item)}), item);
}

/// The stored items replace the first ones, so a list never gets shorter than its default.
template <class T>
void Read(const XmlElement& element, std::vector<T>& items) {
    if (!Trim(element.text).empty()) Refuse(element, "a list");
    items.resize(std::max(items.size(), element.children.size()));
    for (std::size_t i = 0; i < element.children.size(); ++i) {
        T item{};
        Read(element.children[i], item);
        items[i] = std::move(item);
    }
}

template <class T>
void Read(const XmlElement& element, std::optional<T>& value) {
    Read(element, value.emplace());
}

template <class T>
void WriteField(XmlElement& parent, std::string name, const T& field) {
    Write(parent.children.emplace_back(XmlElement{.name = std::move(name)}), field);
}

/// What is absent is left out.
template <class T>
void WriteField(XmlElement& parent, std::string name, const std::optional<T>& field) {
    if (field) WriteField(parent, std::move(name), *field);
}

template <Record T>
void Write(XmlElement& element, T record) {
    VisitFields(record, [&](std::string name, const auto& field) { WriteField(element, std::move(name), field); });
}

template <Record T>
void Read(const XmlElement& element, T& record) {
    VisitFields(record, [&](const std::string& name, auto& field) {
        if (const XmlElement* stored = element.Find(name)) Read(*stored, field);
    });
}

template <class T>
requires Record<T> || Array<T> std::string Serialize(const T& details) {
    XmlElement root{.name = ElementName(details)};
    Write(root, details);
    return root.Print();
}

/// A field that the text lacks keeps its default, and an array has the items of the text. Throws an `XmlError` for a
/// text that is not such a record or array.
template <class T>
requires Record<T> || Array<T> T Deserialize(const std::string& details) {
    T record;
    const XmlElement root = XmlElement::Parse(details);
    if (root.name != ElementName(record)) Refuse(root, "a record of " + ElementName(record));
    Read(root, record);
    return record;
}

}  // namespace nursery::XML
