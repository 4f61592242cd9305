/*
 * Bakes one named thing, choosing the work by the folder its name starts with. Scenes, sheets and
 * rigs go through the SVG reader and yield bitmap pages and an art file; rigs add the clips found
 * beside them; clips and data files are converted straight from YAML. The files that went into the
 * result are handed back to the caller.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/content/content_error.h"
#include "tools/bake/clips/compile_clips.h"
#include "tools/bake/nodes/art_reader.h"
#include "tools/bake/steps/data.h"
#include "tools/bake/steps/steps.h"

namespace nursery::bake {
namespace {

namespace fs = std::filesystem;

Files ClipFilesIn(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".yaml") files.push_back(entry.path());
    }
    // The order of a directory listing is unspecified; sorting keeps the output the same from run
    // to run.
    std::ranges::sort(files);
    return files;
}

DrawnArt Draw(Library& library, const fs::path& file, ArtKind kind) {
    try {
        return ReadSvg(library, library.Open(file), kind);
    } catch (const Mistake& mistake) {
        // A Mistake points into a document of the library, so it is put into words here, while the
        // library is still alive.
        throw ContentError(library.Describe(mistake));
    }
}

// Also deletes pages left by a longer earlier bake: if five were there and three are written,
// pages 3 and 4 go and the first absent one ends the loop.
void WritePages(const baked::Folder& folder, const std::string& name, const std::vector<Bitmap>& pages) {
    int index = 0;
    for (const Bitmap& page : pages) {
        baked::WritePacked(folder.PageFile(name, index++),
                           {reinterpret_cast<const char*>(page.texels.data()), page.texels.size() * sizeof(Texel)});
    }
    while (fs::remove(folder.PageFile(name, index))) ++index;
}

Files BakeArt(const Folders& folders, const std::string& name, ArtKind kind) {
    Library library;
    DrawnArt drawn = Draw(library, folders.SourceOf(name), kind);
    // Asked only after drawing, when the library also holds the files that the SVG refers to.
    Files sources = library.Files();
    if (kind == ArtKind::Rig) {
        const Files clipFiles = ClipFilesIn(folders.source / name);
        CompiledClips clips = CompileClips(clipFiles, &drawn.art);
        // Must be set before the art is written, as linking checks clip references against these
        // names.
        drawn.art.clipNames = std::move(clips.names);
        baked::WritePacked(folders.baked.ClipsFile(name), clips.bytes);
        sources.insert(sources.end(), clipFiles.begin(), clipFiles.end());
    }
    WritePages(folders.baked, name, drawn.pages);
    baked::WriteArt(folders.baked.ArtFile(name), drawn.art);
    return sources;
}

}  // namespace

fs::path Folders::SourceOf(const std::string& name) const {
    if (name.starts_with("scenes/") || name.starts_with("sheets/")) return source / (name + ".svg");
    if (name.starts_with("clips/") || name.starts_with("data/")) return source / (name + ".yaml");
    return name.starts_with("rigs/") ? source / name / "rig.svg" : fs::path();
}

Files Bake(const Folders& folders, const std::string& name) {
    if (name.starts_with("scenes/")) return BakeArt(folders, name, ArtKind::Scene);
    if (name.starts_with("sheets/")) return BakeArt(folders, name, ArtKind::Sheet);
    if (name.starts_with("rigs/")) return BakeArt(folders, name, ArtKind::Rig);
    const fs::path file = folders.SourceOf(name);
    if (name.starts_with("clips/")) {
        baked::WritePacked(folders.baked.ClipsFile(name), CompileClips({file}, nullptr).bytes);
    } else if (name.starts_with("data/")) {
        baked::WritePacked(folders.baked.DataFile(name), YamlAsJson(file));
    } else {
        throw ContentError(fmt::format("\"{}\" is not in scenes, sheets, rigs, clips or data", name));
    }
    return {file};
}

}  // namespace nursery::bake
