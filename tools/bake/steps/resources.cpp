/*
 * Mirrors the resources folder and the fonts into the baked folder. It lists by relative path what
 * should be there, checks the names, removes what is not on the list and then copies what changed.
 */
#include <fmt/format.h>

#include <map>

#include "engine/content/content_error.h"
#include "tools/bake/steps/steps.h"

namespace nursery::bake {
namespace {

namespace fs = std::filesystem;

/// The game asks without the extension, so two files must differ in more than that.
void CheckNamesDiffer(const std::map<fs::path, fs::path>& sources) {
    std::map<std::string, fs::path> byName;
    for (const auto& [file, source] : sources) {
        const auto [first, isNew] = byName.emplace(baked::NameOfFile(file), source);
        if (isNew) continue;
        throw ContentError(
            fmt::format("{}: has the same name as {}, but for the extension", source.string(), first->second.string()));
    }
}

void CopyIfChanged(const fs::path& source, const fs::path& copy) {
    // Read before the copy, so a source edited meanwhile has a different time and is copied again
    // on the next run.
    const auto changed = fs::last_write_time(source);
    // Times are compared for equality, not for newer, so an older file put in the source's place
    // is copied too.
    if (fs::exists(copy) && fs::last_write_time(copy) == changed) return;
    baked::WritePlainFile(copy, baked::ReadPlainFile(source));
    // Writing gave the copy its own time; without this line it would be copied again on the next
    // run.
    fs::last_write_time(copy, changed);
}

}  // namespace

void CopyResources(const Folders& folders, const Files& fonts) {
    const fs::path from = folders.source / baked::kResourcesFolder;
    const fs::path to = folders.baked.root / baked::kResourcesFolder;
    std::map<fs::path, fs::path> sources;
    for (const fs::path& file : baked::FilesBelow(from)) sources[file] = from / file;
    // A font takes the place of a resource with the same path, as this assigns over it.
    for (const fs::path& font : fonts) sources["fonts" / font.filename()] = font;
    CheckNamesDiffer(sources);

    for (const fs::path& file : baked::FilesBelow(to)) {
        if (!sources.contains(file)) fs::remove(to / file);
    }
    for (const auto& [file, source] : sources) CopyIfChanged(source, to / file);
}

}  // namespace nursery::bake
