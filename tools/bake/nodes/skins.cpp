/*
 * Fills in the parts of a rig that depend on names: skins and aliases from its root, and a slot's
 * default attachment, looked up among children that must already be in the rig.
 */
#include "tools/bake/nodes/skins.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/bake/svg/values.h"

namespace nursery::bake {

void ReadSkins(baked::Art& rig, Element root) {
    rig.skins = Words(root.attribute("data-skins").value());
    // An alias may point at this fallback too, as in base=default.
    if (rig.skins.empty()) rig.skins = {"default"};
    for (const std::string& alias : Words(root.attribute("data-skin-aliases").value())) {
        const auto equals = alias.find('=');
        if (equals == alias.npos || std::ranges::count(rig.skins, alias.substr(equals + 1)) == 0) {
            throw Mistake(root, fmt::format("the alias \"{}\" must be name=skin, with a skin from data-skins", alias));
        }
        rig.skinAliases[alias.substr(0, equals)] = alias.substr(equals + 1);
    }
}

void FinishBone(baked::Art& rig, int index, Element element) {
    baked::Node& node = rig.nodes[index];
    baked::Bone& bone = *node.bone;
    if (Has(element, "data-depth")) bone.depth = Integer(element, "data-depth");
    bone.isSlot = Has(element, "data-slot");
    const std::string_view shown = element.attribute("data-slot").value();
    // An empty data-slot still makes a slot, but one with no attachment chosen here.
    if (shown.empty()) return;
    const auto found = std::ranges::find_if(node.children, [&](int child) { return rig.nodes[child].name == shown; });
    if (found == node.children.end()) throw Mistake(element, fmt::format("the slot has no attachment \"{}\"", shown));
    // An index into the rig's nodes, not into the children.
    bone.defaultAttachment = *found;
}

}  // namespace nursery::bake
