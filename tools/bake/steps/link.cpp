/*
 * Checks that the references between baked files hold. A first pass deletes files whose source is
 * gone, loads the art files and notes the data files; a second looks up the references in what was
 * loaded. Problems are gathered so that one run reports them together, and only a run without
 * problems writes the stamp.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/content/baked/bones.h"
#include "engine/content/baked/names.h"
#include "engine/content/content_error.h"
#include "tools/bake/steps/data.h"
#include "tools/bake/steps/steps.h"

namespace nursery::bake {
namespace {

namespace fs = std::filesystem;

/// What is wrong with a reference; empty if nothing is.
using Problem = std::string;

class Linker {
public:
    explicit Linker(const Folders& folders) : _folders(folders) {}

    std::vector<std::string> Run() {
        std::vector<std::string> dataNames;
        for (const fs::path& file : baked::FilesBelow(_folders.baked.root)) {
            const std::string name = baked::NameOfFile(file);
            // Names outside the known folders have no source to compare with and are left alone.
            const fs::path source = _folders.SourceOf(name);
            if (source.empty()) continue;
            if (!fs::exists(source)) {
                fs::remove(_folders.baked.root / file);
            } else if (_folders.baked.root / file == _folders.baked.ArtFile(name)) {
                // Several files can belong to one name; comparing paths picks out the art file, so
                // a rig's clips are not read as art.
                _arts[name] = baked::ReadArt(_folders.baked.ArtFile(name));
            } else if (_folders.baked.root / file == _folders.baked.DataFile(name)) {
                dataNames.push_back(name);
            }
        }
        // Starts only when all art is loaded, since a reference may point to art that comes later
        // in the listing.
        for (const auto& [name, art] : _arts) CheckArt(name, art);
        for (const std::string& name : dataNames) CheckData(name);
        return _problems;
    }

private:
    void CheckArt(const std::string& name, const baked::Art& art) {
        for (int index = 0; index < std::ssize(art.nodes); ++index) {
            const baked::Node& node = art.nodes[index];
            if (node.sprite && !node.sprite->empty()) Report(name, PathOf(art, index), CheckSprite(*node.sprite));
            if (node.rig) Report(name, PathOf(art, index), CheckRig(*node.rig));
        }
    }

    void CheckData(const std::string& name) {
        // Any text in data that starts like a sheet or rig is taken for a reference. It may name
        // the whole art or a node inside it.
        for (const std::string& text : TextsIn(baked::ReadPacked(_folders.baked.DataFile(name)))) {
            const bool namesArt = text.starts_with("sheets/") || text.starts_with("rigs/");
            if (namesArt && !_arts.contains(text) && FindNode(text) == nullptr) Report(name, text, Missing(text));
        }
    }

    // The pointer leads into _arts and stays good because nothing is added there after the first
    // pass. Null covers a name that cannot be split, unknown art and an unknown path.
    const baked::Node* FindNode(const std::string& name) const {
        const auto split = baked::SplitName(_folders.baked, name);
        if (!split || !_arts.contains(split->art)) return nullptr;
        const baked::Art& art = _arts.at(split->art);
        const int index = baked::FindNode(art, split->path);
        return index == baked::kNone ? nullptr : &art.nodes[index];
    }

    Problem Missing(const std::string& name) const {
        const auto split = baked::SplitName(_folders.baked, name);
        if (!split) return fmt::format("\"{}\" names no sheet and item", name);
        return fmt::format("{} has no item \"{}\"", split->art, split->path);
    }

    // The item must hold a picture itself; being present in the sheet is not enough.
    Problem CheckSprite(const std::string& name) const {
        const baked::Node* item = FindNode(name);
        if (item == nullptr) return Missing(name);
        return item->picture == baked::kNone ? fmt::format("\"{}\" has no picture of its own", name) : "";
    }

    Problem CheckRig(const baked::RigUse& use) const {
        // The prefix matters because _arts holds scenes and sheets too.
        if (!use.name.starts_with("rigs/") || !_arts.contains(use.name)) {
            return fmt::format("there is no rig \"{}\"", use.name);
        }
        const baked::Art& rig = _arts.at(use.name);
        // An empty skin or clip asks for nothing in particular and is not checked.
        if (!use.skin.empty() && baked::FindSkin(rig, use.skin) == baked::kNone) {
            return fmt::format("{} has no skin \"{}\", only {}", use.name, use.skin, fmt::join(rig.skins, ", "));
        }
        if (!use.clip.empty() && std::ranges::count(rig.clipNames, use.clip) == 0) {
            return fmt::format("{} has no clip \"{}\"", use.name, use.clip);
        }
        return {};
    }

    // An empty problem adds nothing, so callers pass the result of a check straight in.
    void Report(const std::string& name, const std::string& where, const Problem& problem) {
        if (problem.empty()) return;
        _problems.push_back(fmt::format("{}: {}: {}", _folders.SourceOf(name).string(), where, problem));
    }

    // Held by reference, so the folders must outlive the linker.
    const Folders& _folders;
    std::map<std::string, baked::Art> _arts;
    std::vector<std::string> _problems;
};

}  // namespace

void Link(const Folders& folders) {
    const std::vector<std::string> problems = Linker(folders).Run();
    if (!problems.empty()) throw ContentError(fmt::format("{}", fmt::join(problems, "\n")));
    baked::WritePlainFile(folders.baked.root / baked::kStampFile, "");
}

}  // namespace nursery::bake
