#pragma once

#include <filesystem>

#include "engine/content/baked/files.h"

namespace nursery {

/// Where the baked content is.
class ContentFolder {
public:
    /// The folder in use: unless another was chosen, the one that belongs to the running program.
    /// Throws a `ContentError` if there is none, so `main` should ask once before it opens a window.
    static baked::Folder Get();

    /// For tools and tests. Call it before any content is loaded.
    static void Use(const std::filesystem::path& root);

    /// `content` beside a program, else `share/nursery/content` beside the folder it is installed in.
    static std::filesystem::path FindFor(const std::filesystem::path& program);
};

}  // namespace nursery
