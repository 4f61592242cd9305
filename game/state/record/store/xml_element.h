#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nursery {

struct XmlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// As much of XML as a saved record needs: names, texts and nesting.
struct XmlElement {
    /// The document's root. Throws an `XmlError` for a text that is not well formed.
    static XmlElement Parse(const std::string& document);
    std::string Print() const;

    /// The first child of that name, or null.
    const XmlElement* Find(std::string_view childName) const;

    std::string name;
    std::string text;
    std::vector<XmlElement> children;
};

}  // namespace nursery
