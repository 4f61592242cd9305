/*
 * Finds the root of the baked content and remembers it under a mutex, so the search succeeds at
 * most once. Get searches around the running program unless Use has already set a root.
 */
#include "engine/content/content_folder.h"

#include <fmt/format.h>

#include <mutex>

#include "engine/content/content_error.h"

namespace nursery {
namespace {

namespace fs = std::filesystem;

std::mutex rootMutex;
fs::path chosenRoot;

bool IsBaked(const fs::path& root) {
    // With an error code, a folder that cannot be examined counts as not baked instead of
    // throwing.
    std::error_code error;
    return fs::exists(root / baked::kStampFile, error);
}

}  // namespace

baked::Folder ContentFolder::Get() {
    const std::lock_guard lock(rootMutex);
    if (chosenRoot.empty()) {
        std::error_code error;
        chosenRoot = FindFor(fs::read_symlink("/proc/self/exe", error));
    }
    return {chosenRoot};
}

void ContentFolder::Use(const fs::path& root) {
    if (!IsBaked(root)) throw ContentError(fmt::format("There is no baked content in {}", root.string()));
    const std::lock_guard lock(rootMutex);
    chosenRoot = root;
}

// For /usr/bin/game it tries /usr/bin/content, then /usr/share/nursery/content.
fs::path ContentFolder::FindFor(const fs::path& program) {
    fs::path beside = program.parent_path() / "content";
    if (IsBaked(beside)) return beside;
    fs::path installed = program.parent_path().parent_path() / "share/nursery/content";
    if (IsBaked(installed)) return installed;
    throw ContentError(fmt::format("The game's content is missing: it is neither in {} nor in {}", beside.string(),
                                   installed.string()));
}

}  // namespace nursery
