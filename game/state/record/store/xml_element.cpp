/*
 * Converts between XML text and a tree of `XmlElement`, with pugixml doing the parsing and
 * printing. `ElementOf` and `Append` walk the tree recursively, one for each direction, and carry
 * over names, text and child elements but no attributes.
 */
#include "game/state/record/store/xml_element.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

namespace nursery {
namespace {

/// Far more than any record has, and far less than would exhaust the stack.
constexpr int kDeepestNesting = 16;

XmlElement ElementOf(const pugi::xml_node& node, int depth) {
    // The root is depth 0, so 17 levels pass and an element at depth 17 throws.
    if (depth > kDeepestNesting) throw XmlError("the elements are nested too deeply");
    XmlElement element{.name = node.name(), .text = node.text().get()};
    for (const pugi::xml_node& child : node.children()) {
        // Text nodes are children too in pugixml and must not become elements.
        if (child.type() == pugi::node_element) element.children.push_back(ElementOf(child, depth + 1));
    }
    return element;
}

void Append(pugi::xml_node parent, const XmlElement& element) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    if (!element.text.empty()) node.text().set(element.text.c_str());
    for (const XmlElement& child : element.children) Append(node, child);
}

}  // namespace

XmlElement XmlElement::Parse(const std::string& document) {
    pugi::xml_document parsed;
    const auto result = parsed.load_buffer(document.data(), document.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw XmlError(result.description());
    return ElementOf(parsed.document_element(), 0);
}

std::string XmlElement::Print() const {
    pugi::xml_document document;
    Append(document, *this);
    std::ostringstream printed;
    document.save(printed, "", pugi::format_raw);
    return printed.str();
}

const XmlElement* XmlElement::Find(std::string_view childName) const {
    // With duplicate names the first one wins. The pointer leads into `children` and lasts only
    // until that vector changes.
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

}  // namespace nursery
