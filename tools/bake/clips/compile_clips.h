#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/baked/art.h"

namespace nursery::bake {

struct CompiledClips {
    std::vector<std::string> names;
    std::string bytes;  ///< For `baked::DecodeClips`.
};

/// Compiles the clips of all the files into one set; a clip may be built on one from another file. `rig` is null
/// for clips that drive ordinary objects. Throws `std::runtime_error`, naming the file, the clip and the fault.
CompiledClips CompileClips(const std::vector<std::filesystem::path>& yamlFiles, const baked::Art* rig);

}  // namespace nursery::bake
