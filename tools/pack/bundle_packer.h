#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "framework/services/bundles/bundle_hash.h"

namespace nursery::pack {

/// An entry's name in the archive, and its bytes.
using Entry = std::pair<std::string, std::string>;

/// One bundle to make: its name on the server, and the folder whose files it holds.
struct BundleSource {
    std::string name;
    std::filesystem::path folder;
};

/// A zip archive of these entries, stored as they are: sounds and pictures are compressed already.
std::string PackArchive(const std::vector<Entry>& entries);

/// Every file below the folder, named by its path from there with forward slashes, in order of that name.
std::vector<Entry> EntriesOf(const std::filesystem::path& folder);

/// The first 128 bits of the bundle's SHA-256, which change whenever a byte of it does.
Hash128 HashOf(const std::string& bundle);

/// The manifest bundle: one entry "AssetBundleManifest", listing each bundle's name and hash in this order.
std::string PackManifest(const std::vector<std::pair<std::string, Hash128>>& bundles);

/// Writes each bundle into `output` under its name and, when `manifestName` is not empty, the manifest of all of
/// them under that name. Throws what goes wrong.
void PackAll(const std::filesystem::path& output, const std::vector<BundleSource>& bundles,
             const std::string& manifestName);

}  // namespace nursery::pack
