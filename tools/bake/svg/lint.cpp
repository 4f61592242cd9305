/*
 * Walks an SVG tree and throws a Mistake at the first attribute that is repeated, unknown, in the
 * wrong place or at odds with the skins. What an element is gets reduced to one bit, which is
 * tested against the bits that a table allows for each data attribute.
 */
#include "tools/bake/svg/lint.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

namespace nursery::bake {
namespace {

// Each place is a bit of its own, so a set of places fits in one number: data-depth has 4 + 16 =
// 20.
enum Place : unsigned { kRoot = 1, kGroup = 2, kBone = 4, kText = 8, kPoint = 16, kShape = 32 };
constexpr unsigned kAnyObject = kGroup | kBone | kText | kPoint;

const std::map<std::string_view, unsigned> kPlacesByAttribute{
    {"data-active", kAnyObject},
    {"data-anchor", kGroup | kText | kPoint},
    {"data-canvas", kGroup},
    {"data-clip", kGroup},
    {"data-density", kRoot | kGroup | kBone},
    {"data-depth", kBone | kPoint},
    {"data-fit", kText},
    {"data-layer", kAnyObject},
    {"data-name", kAnyObject | kShape},
    {"data-order", kGroup | kText | kPoint},
    {"data-page", kBone},
    {"data-page-per-skin", kRoot},
    {"data-pivot", kGroup | kBone},
    {"data-rig", kGroup},
    {"data-size", kText},
    {"data-skin", kAnyObject | kShape},
    {"data-skin-aliases", kRoot},
    {"data-skins", kRoot},
    {"data-slice", kGroup},
    {"data-slot", kBone},
    {"data-sprite", kGroup},
    {"data-tag", kAnyObject},
    {"data-ui", kRoot | kGroup},
    {"data-world", kGroup},
    {"data-z", kAnyObject},
};

// The order decides: the root comes first whatever its class, and a named text counts as text
// whether or not it is in the interface. Whatever is left, unnamed groups included, is a shape.
Place PlaceOf(Element element, bool isRig) {
    if (element.parent().type() == pugi::node_document) return kRoot;
    if (HasClass(element, "point") || HasClass(element, "path")) return kPoint;
    if (IsObject(element, false)) return isRig ? kBone : kGroup;
    return IsObject(element, true) ? kText : kShape;
}

// Names just one of the allowed places, the first that matches: 20 gives the group in a rig.
std::string_view PlaceName(unsigned places) {
    if ((places & kGroup) != 0) return "a <g> with an id in a scene or sheet";
    if ((places & kBone) != 0) return "a <g> with an id in a rig";
    return (places & kText) != 0 ? "a <text> with an id" : "the root <svg>";
}

void LintAttributes(Element element, bool isRig) {
    std::set<std::string_view> seen;
    for (const auto attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        // Looking up an attribute by name finds only the first, so a second would be lost without
        // a word.
        if (!seen.insert(name).second) throw Mistake(element, fmt::format("{} is given twice", name));
        if (!name.starts_with("data-")) continue;
        const auto known = kPlacesByAttribute.find(name);
        if (known == kPlacesByAttribute.end()) {
            throw Mistake(element, fmt::format("there is no attribute {}; see docs/content.md", name));
        }
        // On a named group in a rig data-clip fails, as 2 & 4 is 0, while data-pivot passes, as 6
        // & 4 is 4.
        if ((known->second & PlaceOf(element, isRig)) == 0) {
            throw Mistake(element, fmt::format("{} belongs on {}", name, PlaceName(known->second)));
        }
    }
}

// Outside a rig, data-clip and data-skin go with data-rig, except that a use element may carry
// data-skin alone. Inside one, each skin named must be listed on the root.
void LintSkins(Element element, bool isRig, const std::vector<std::string>& skins) {
    if (!isRig) {
        if (Has(element, "data-rig")) return;
        if (Has(element, "data-clip")) throw Mistake(element, "data-clip needs data-rig");
        if (Has(element, "data-skin") && !Is(element, "use")) throw Mistake(element, "data-skin needs data-rig");
        return;
    }
    for (const std::string& skin : Words(element.attribute("data-skin").value())) {
        if (std::ranges::count(skins, skin) == 0) {
            throw Mistake(element, fmt::format("the skin \"{}\" is not in the root's data-skins", skin));
        }
    }
}

void LintTree(Element element, bool isRig, const std::vector<std::string>& skins) {
    // Nothing inside a guide is checked.
    if (HasClass(element, "guide")) return;
    LintAttributes(element, isRig);
    LintSkins(element, isRig, skins);
    for (const Element child : element.children()) LintTree(child, isRig, skins);
}

}  // namespace

// Expects the top element, as it alone counts as the root place. Without data-skins the list is
// empty, so naming a skin in a rig is a mistake.
void Lint(Element root, bool isRig) {
    LintTree(root, isRig, Words(root.attribute("data-skins").value()));
}

}  // namespace nursery::bake
