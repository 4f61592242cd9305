/*
 * Looks up the bones, attachments and skins of a rig by name. The results are indices into the
 * vectors of `Art`, so they hold only while those stay in the same order.
 */
#include "engine/content/baked/bones.h"

#include <algorithm>
#include <string>

namespace nursery::baked {
namespace {

// Matches from the last name backwards. For "EyeL/Pupil" the node "Pupil" leaves "EyeL/", and its
// parent must then match "EyeL". The check for the slash keeps "Pupil" from matching the path
// "LeftPupil".
bool PathEndsWith(const Art& rig, int index, std::string_view path) {
    const Node& node = rig.nodes[index];
    if (!path.ends_with(node.name)) return false;
    path.remove_suffix(node.name.size());
    if (path.empty()) return true;
    return path.back() == '/' && node.parent != kNone &&
           PathEndsWith(rig, node.parent, path.substr(0, path.size() - 1));
}

}  // namespace

bool IsAttachment(const Art& rig, int node) {
    const int parent = rig.nodes[node].parent;
    return parent != kNone && rig.nodes[parent].bone && rig.nodes[parent].bone->isSlot;
}

std::vector<int> FindBones(const Art& rig, std::string_view name) {
    std::vector<int> bones;
    std::vector<int> attachments;
    for (int node = 0; node < std::ssize(rig.nodes); ++node) {
        if (PathEndsWith(rig, node, name)) (IsAttachment(rig, node) ? attachments : bones).push_back(node);
    }
    // Attachments count only as a fallback, so a bone wins over an attachment with the same name.
    return bones.empty() ? attachments : bones;
}

int FindAttachment(const Art& rig, int slot, std::string_view name) {
    for (const int child : rig.nodes[slot].children) {
        if (rig.nodes[child].name == name) return child;
    }
    return kNone;
}

int FindSkin(const Art& rig, std::string_view name) {
    const auto alias = rig.skinAliases.find(std::string(name));
    // An alias is followed once, not through further aliases. The view now points into `rig`,
    // which outlives the search.
    if (alias != rig.skinAliases.end()) name = alias->second;
    const auto found = std::ranges::find(rig.skins, name);
    return found == rig.skins.end() ? kNone : static_cast<int>(found - rig.skins.begin());
}

}  // namespace nursery::baked
