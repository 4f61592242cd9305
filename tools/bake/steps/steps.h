#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/baked/files.h"

/// The steps of baking. Each throws an exception whose message names the file and what is wrong in it.
namespace nursery::bake {

using Files = std::vector<std::filesystem::path>;

struct Folders {
    std::filesystem::path source;
    baked::Folder baked;

    /// The file that a name is made from: "scenes/hub", "sheets/bibs", "rigs/fly", "clips/door" or "data/goods".
    /// Empty for a name in no such folder.
    std::filesystem::path SourceOf(const std::string& name) const;
};

/// Bakes one scene, sheet, rig, clips file or data file, and gives the files that it was made from.
Files Bake(const Folders& folders, const std::string& name);

/// Makes the baked `resources` folder a copy of the source's, with the fonts added under `fonts`.
void CopyResources(const Folders& folders, const Files& fonts);

/// Removes what has lost its source, checks every reference between baked things, and stamps the folder as whole.
void Link(const Folders& folders);

}  // namespace nursery::bake
