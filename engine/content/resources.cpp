/*
 * Lists the resources folder on first use and answers from that listing, so files added later are
 * not found. Load finds its path through Locate and then reads the file anew each time.
 */
#include "engine/content/resources.h"

#include <map>
#include <mutex>

#include "engine/content/content_folder.h"

namespace nursery {
namespace {

namespace fs = std::filesystem;

using Index = std::map<std::string, fs::path, std::less<>>;

/// Names are only ever looked up in a listing of the folder, which is what keeps them inside it.
const Index& FilesByName() {
    static std::mutex mutex;
    // Keyed by folder, so a root chosen later gets a listing of its own. The returned reference is
    // used without the lock, which works because a filled index is not changed again and map
    // entries do not move.
    static std::map<fs::path, Index> indexByFolder;

    const fs::path folder = ContentFolder::Get().root / baked::kResourcesFolder;
    const std::lock_guard lock(mutex);
    const auto [entry, isNew] = indexByFolder.try_emplace(folder);
    if (isNew) {
        for (const fs::path& file : baked::FilesBelow(folder)) entry->second[baked::NameOfFile(file)] = folder / file;
    }
    return entry->second;
}

}  // namespace

bool Resources::Exists(std::string_view name) {
    return FilesByName().contains(name);
}

std::optional<std::string> Resources::Load(std::string_view name) {
    const auto file = Locate(name);
    if (!file) return std::nullopt;
    return baked::ReadPlainFile(*file);
}

std::optional<fs::path> Resources::Locate(std::string_view name) {
    const Index& files = FilesByName();
    const auto found = files.find(name);
    if (found == files.end()) return std::nullopt;
    return found->second;
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::string prefix(folder);
    // The slash keeps "Sounds" from also matching "SoundsOld/click".
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    const Index& files = FilesByName();
    std::vector<std::string> names;
    // Names with the same prefix lie together in the sorted map, so the walk can stop at the first
    // that differs.
    for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file) {
        names.push_back(file->first);
    }
    return names;
}

}  // namespace nursery
