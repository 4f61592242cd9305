/*
 * Answers questions about SVG elements by tag, class, name and style, without keeping any state.
 * The small tests build on each other: an object must be named and drawn, and drawn excludes
 * markers and guides. PartsOf uses them to walk a tree and list what belongs to an owner.
 */
#include "tools/bake/svg/elements.h"

#include <algorithm>
#include <array>

namespace nursery::bake {
namespace {

constexpr std::array kMarkerClasses{"point", "path", "hit", "trigger", "frame"};
constexpr std::array kDrawnTags{"g",       "path", "rect", "circle", "ellipse", "line",  "polyline",
                                "polygon", "use",  "text", "svg",    "a",       "image", "switch"};

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // With two blanks before "red" and one after, the first letter is at 2 and the last at 4, so 4
    // - 2 + 1 = 3 characters are kept.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool IsGuide(Element element) {
    return HasClass(element, "guide");
}

// An object is listed but not entered, so its own parts stay with it. A guide is skipped with all
// it contains.
void CollectParts(Element group, bool inInterface, std::vector<Element>& parts) {
    for (const Element child : group.children()) {
        if (IsMarker(child) || IsObject(child, inInterface)) {
            parts.push_back(child);
        } else if (Is(child, "g") && !IsGuide(child)) {
            CollectParts(child, inInterface, parts);
        }
    }
}

}  // namespace

std::vector<std::string> Words(std::string_view text) {
    constexpr std::string_view kSeparators = " ,\t\r\n";
    std::vector<std::string> words;
    for (auto start = text.find_first_not_of(kSeparators); start != text.npos;) {
        // At the last word end is npos; substr then stops at the end of the text and the next
        // search ends the loop.
        const auto end = text.find_first_of(kSeparators, start);
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(kSeparators, end);
    }
    return words;
}

bool Is(Element element, std::string_view tag) {
    return element.name() == tag;
}

// An attribute with an empty value counts as present.
bool Has(Element element, const char* attribute) {
    return !element.attribute(attribute).empty();
}

bool HasClass(Element element, std::string_view name) {
    return std::ranges::count(Words(element.attribute("class").value()), name) > 0;
}

// Any other value turns it on, even an empty one.
bool IsOn(Element element, const char* attribute) {
    return std::string_view(element.attribute(attribute).as_string("false")) != "false";
}

// An empty data-name hides the id, which leaves the element unnamed.
std::string NameOf(Element element) {
    return element.attribute("data-name").as_string(element.attribute("id").value());
}

std::string Property(Element element, std::string_view name) {
    std::string_view value = element.attribute(std::string(name).c_str()).value();
    // Later declarations overwrite earlier ones and the attribute: a fill of red with the style
    // "fill:blue; fill:green" gives green.
    for (std::string_view style = element.attribute("style").value(); !style.empty();) {
        const auto declaration = style.substr(0, style.find(';'));
        const auto colon = declaration.find(':');
        if (colon != style.npos && Trimmed(declaration.substr(0, colon)) == name) value = declaration.substr(colon + 1);
        // The last declaration may lack its semicolon; the minimum keeps the cut within the text.
        style.remove_prefix(std::min(declaration.size() + 1, style.size()));
    }
    return std::string(Trimmed(value));
}

std::string InheritedProperty(Element element, std::string_view name) {
    for (; !element.empty(); element = element.parent()) {
        if (std::string value = Property(element, name); !value.empty()) return value;
    }
    return {};
}

bool IsMarker(Element element) {
    return std::ranges::any_of(kMarkerClasses, [&](const char* name) { return HasClass(element, name); });
}

// Tests the element alone; its ancestors are not looked at.
bool IsDrawn(Element element) {
    return std::ranges::count(kDrawnTags, std::string_view(element.name())) > 0 && !IsMarker(element) &&
           !IsGuide(element);
}

bool IsObject(Element element, bool inInterface) {
    return (Is(element, "g") || (inInterface && Is(element, "text"))) && !NameOf(element).empty() && IsDrawn(element);
}

bool IsInSkin(Element element, std::string_view skin) {
    // Beside data-rig, data-skin does not decide whether the element is kept.
    if (skin.empty() || !Has(element, "data-skin") || Has(element, "data-rig")) return true;
    return std::ranges::count(Words(element.attribute("data-skin").value()), skin) > 0;
}

std::vector<Element> PartsOf(Element owner, bool inInterface) {
    std::vector<Element> parts;
    CollectParts(owner, inInterface, parts);
    return parts;
}

}  // namespace nursery::bake
