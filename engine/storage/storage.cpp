/*
 * Remembers the data folder for the whole run and opens the preferences in it.
 */
#include "engine/storage/storage.h"

#include <stdexcept>

#include "engine/storage/preferences.h"

namespace nursery {
namespace {

std::filesystem::path chosenFolder;

}  // namespace

void Storage::Open(const std::filesystem::path& dataFolder) {
    chosenFolder = dataFolder;
    Preferences::Open(dataFolder);
}

const std::filesystem::path& Storage::DataFolder() {
    return chosenFolder;
}

std::filesystem::path Storage::TemporaryCacheFolder() {
    // With an empty folder the result would be the relative path `cache`, which depends on the
    // working directory.
    if (chosenFolder.empty()) throw std::logic_error("The cache folder was asked for before Storage::Open");
    return chosenFolder / "cache";
}

}  // namespace nursery
