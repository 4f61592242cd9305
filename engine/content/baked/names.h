#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/content/baked/files.h"

namespace nursery::baked {

/// "sheets/ui/Dialog/Tick" is the node "Dialog/Tick" of the art "sheets/ui".
struct NodeName {
    std::string art;
    std::string path;
};

/// Nothing if no leading part of the name is baked art.
std::optional<NodeName> SplitName(const Folder& folder, std::string_view name);

/// The index of the node at a path such as "Lamp/Cord", or `kNone`.
int FindNode(const Art& art, std::string_view path);

std::string PathOf(const Art& art, int node);

}  // namespace nursery::baked
