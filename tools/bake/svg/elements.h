#pragma once

#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// What an element of an SVG means to the baker.
namespace nursery::bake {

using Element = pugi::xml_node;

/// An authoring mistake. `Library::Describe` adds the file, line and id of the element.
struct Mistake : std::runtime_error {
    Mistake(Element at, const std::string& message) : std::runtime_error(message), element(at) {}
    Element element;
};

/// The parts of a text between spaces and commas.
std::vector<std::string> Words(std::string_view text);

bool Is(Element element, std::string_view tag);
bool Has(Element element, const char* attribute);
bool HasClass(Element element, std::string_view name);

/// An attribute that is off when absent or "false".
bool IsOn(Element element, const char* attribute);

/// Its `data-name`, else its `id`, else empty.
std::string NameOf(Element element);

/// A presentation property from its `style` or its attributes; empty if it has none.
std::string Property(Element element, std::string_view name);

/// The same, from the nearest of itself and its ancestors that has one.
std::string InheritedProperty(Element element, std::string_view name);

/// A shape that stands for a point, a path, a collider or a frame.
bool IsMarker(Element element);

/// Whether it can put ink on the page where it stands: not a definition, a marker, a guide or an editor's note.
bool IsDrawn(Element element);

/// A named group; in the interface also a named text.
bool IsObject(Element element, bool inInterface);

/// False if its `data-skin` leaves that skin out. The empty skin takes everything.
bool IsInSkin(Element element, std::string_view skin);

/// The objects and markers that belong to an element, looking through unnamed groups, in the order of the file.
std::vector<Element> PartsOf(Element owner, bool inInterface);

}  // namespace nursery::bake
