#pragma once

#include <filesystem>

namespace nursery {

/// The one folder in which the game keeps what it writes.
class Storage {
public:
    /// Chooses the folder and reads the preferences from it. The app calls this once, before the game starts.
    static void Open(const std::filesystem::path& dataFolder);

    /// Empty until `Open`.
    static const std::filesystem::path& DataFolder();

    /// Where downloads are kept; anything in it may vanish between runs. It need not exist yet, since
    /// `WriteFileSafely` makes folders. Throws before `Open`.
    static std::filesystem::path TemporaryCacheFolder();
};

}  // namespace nursery
