/*
 * Translates between the names by which content refers to nodes and the indices in `Art`.
 * `SplitName` finds which part of a name is a file, and `FindNode` follows the rest down the tree.
 */
#include "engine/content/baked/names.h"

#include <algorithm>

namespace nursery::baked {

std::optional<NodeName> SplitName(const Folder& folder, std::string_view name) {
    // Tries the longest art name first: for "sheets/ui/Dialog/Tick" that is "sheets/ui/Dialog",
    // then "sheets/ui". Stopping at slash 0 rules out an empty art name and keeps `slash - 1` from
    // wrapping around.
    for (auto slash = name.rfind('/'); slash != name.npos && slash > 0; slash = name.rfind('/', slash - 1)) {
        std::error_code error;
        if (std::filesystem::exists(folder.ArtFile(name.substr(0, slash)), error)) {
            return NodeName{std::string(name.substr(0, slash)), std::string(name.substr(slash + 1))};
        }
    }
    return std::nullopt;
}

int FindNode(const Art& art, std::string_view path) {
    const std::vector<int>* siblings = &art.roots;
    while (true) {
        const auto slash = path.find('/');
        const auto name = path.substr(0, slash);
        // Among siblings with the same name the first one wins, and there is no going back to try
        // the others.
        const auto found = std::ranges::find_if(*siblings, [&](int node) { return art.nodes[node].name == name; });
        if (found == siblings->end()) return kNone;
        if (slash == path.npos) return *found;
        siblings = &art.nodes[*found].children;
        path.remove_prefix(slash + 1);
    }
}

std::string PathOf(const Art& art, int node) {
    const Node& last = art.nodes[node];
    return last.parent == kNone ? last.name : PathOf(art, last.parent) + "/" + last.name;
}

}  // namespace nursery::baked
