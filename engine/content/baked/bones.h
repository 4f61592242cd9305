#pragma once

#include <string_view>
#include <vector>

#include "engine/content/baked/art.h"

namespace nursery::baked {

bool IsAttachment(const Art& rig, int node);

/// The nodes that `name` can mean: a bone's name, with as many of its parents before it as it takes ("EyeL/Pupil").
/// An attachment is meant only when no other bone is.
std::vector<int> FindBones(const Art& rig, std::string_view name);

/// The child of `slot` with that name, or `kNone`.
int FindAttachment(const Art& rig, int slot, std::string_view name);

/// The index in `skins` of the skin with that name or alias, or `kNone`.
int FindSkin(const Art& rig, std::string_view name);

}  // namespace nursery::baked
