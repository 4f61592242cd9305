#pragma once

#include <string>
#include <vector>

#include "engine/content/baked/art.h"

namespace nursery::bake {

/// Numbers the things that clips move: a rig's bones, which must exist, or object paths, which are taken on trust.
class ClipTargets {
public:
    explicit ClipTargets(const baked::Art* rig);

    /// Throws if the rig has no such bone, or several.
    int Find(const std::string& name);

    /// What `show` means by `name` on the target `slot`. Throws if the rig has no such attachment.
    int FindShown(int slot, const std::string& name);

    const std::vector<std::string>& Names() const { return _names; }

private:
    int FindPath(const std::string& path);

    const baked::Art* _rig;
    std::vector<std::string> _names;
};

}  // namespace nursery::bake
