#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nursery {

/// The files of `content/resources/`, named by their path below it without the extension ("Sounds/click").
/// Names are case sensitive. A name that no file has is not an error, and no name reaches outside the folder.
/// Safe to call from any thread.
class Resources {
public:
    static bool Exists(std::string_view name);

    /// The whole file, text or not. Throws `ContentError` if it is there but cannot be read.
    static std::optional<std::string> Load(std::string_view name);

    /// Where the file is, for those who stream it or open it through a library.
    static std::optional<std::filesystem::path> Locate(std::string_view name);

    /// The full names of the files in a folder and in the folders below it, sorted. "" lists everything.
    static std::vector<std::string> List(std::string_view folder);
};

}  // namespace nursery
