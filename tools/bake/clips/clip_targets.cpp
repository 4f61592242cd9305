/*
 * Gives each target a number, which is its index in `_names`. With a rig the names are fixed up
 * front in node order, so a bone's index is its number too; without one, a path gets the next free
 * number the first time it is asked for.
 */
#include "tools/bake/clips/clip_targets.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/baked/bones.h"

namespace nursery::bake {

ClipTargets::ClipTargets(const baked::Art* rig) : _rig(rig) {
    if (!rig) return;
    for (const baked::Node& node : rig->nodes) _names.push_back(node.name);
}

int ClipTargets::Find(const std::string& name) {
    // An empty name and "." share one target.
    if (!_rig) return FindPath(name.empty() ? "." : name);
    const std::vector<int> bones = baked::FindBones(*_rig, name);
    if (bones.empty()) throw std::runtime_error("unknown bone '" + name + "'");
    if (bones.size() > 1) throw std::runtime_error("several bones are named '" + name + "'; write Parent/" + name);
    return bones.front();
}

int ClipTargets::FindShown(int slot, const std::string& name) {
    if (_rig && !(_rig->nodes[slot].bone && _rig->nodes[slot].bone->isSlot)) {
        throw std::runtime_error("bone '" + _names[slot] + "' is not a slot");
    }
    if (name == "none") return baked::kNone;
    // Without a rig, `eye` on `Face` becomes `Face/eye`, while on "." it stays `eye`.
    if (!_rig) return FindPath(_names[slot] == "." ? name : _names[slot] + "/" + name);

    const int attachment = baked::FindAttachment(*_rig, slot, name);
    if (attachment == baked::kNone) {
        throw std::runtime_error("unknown attachment '" + name + "' of slot '" + _names[slot] + "'");
    }
    return attachment;
}

int ClipTargets::FindPath(const std::string& path) {
    const auto index = std::ranges::find(_names, path) - _names.begin();
    // Appending leaves the numbers already handed out as they are.
    if (index == std::ssize(_names)) _names.push_back(path);
    return static_cast<int>(index);
}

}  // namespace nursery::bake
