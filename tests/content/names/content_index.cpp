/*
 * Gathers what the content holds and what it asks for into one `ContentIndex`, which the readers
 * fill in turn. Sounds and string tables come through `Resources`, art, clips and data from the
 * baked folder, and the layering of clips and the links between drawings from the sources. Names
 * asked for are stored with the places that ask for them. The clips of an owner must be indexed
 * before its layers are read.
 */
#include "tests/content/names/content_index.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/content/baked/clips.h"
#include "engine/content/baked/files.h"
#include "engine/content/baked/names.h"
#include "engine/content/content_folder.h"
#include "engine/content/resources.h"
#include "framework/core/localization/localization_text.h"
#include "tests/content/names/code_scan.h"

namespace nursery {
namespace {

namespace fs = std::filesystem;

const fs::path kSources = fs::path(NURSERY_SOURCE_DIR) / "content";

std::string LastPart(const std::string& name) {
    // With no slash, `rfind` gives `npos`, the added one wraps it to 0 and the whole name comes
    // back.
    return name.substr(name.rfind('/') + 1);
}

/// The baked things of one kind, by name: "sheets/bibs" for sheets/bibs.art.
std::vector<std::string> BakedNames(const fs::path& root, const std::string& folder, const std::string& extension) {
    std::vector<std::string> names;
    for (const fs::path& file : baked::FilesBelow(root / folder)) {
        if (file.extension() == extension) names.push_back(folder + "/" + baked::NameOfFile(file));
    }
    return names;
}

std::set<std::string> SoundsIn(const std::string& folder) {
    std::set<std::string> names;
    for (const std::string& path : Resources::List(folder)) names.insert(LastPart(path));
    return names;
}

// Starts from the English voices and drops those without a Russian one of the same name; these two
// folders are the ones compared.
std::set<std::string> SpokenInEveryLanguage() {
    std::set<std::string> voices = SoundsIn("Sounds/MultiLanguage/English");
    std::erase_if(voices, [](const std::string& id) { return !SoundsIn("Sounds/MultiLanguage/Russian").contains(id); });
    return voices;
}

void ReadArt(ContentIndex& index, const baked::Folder& folder, const std::string& name) {
    const baked::Art art = baked::ReadArt(folder.ArtFile(name));
    index.art.insert(name);
    const bool isSheet = name.starts_with("sheets/");
    if (isSheet) index.sheets.insert(name);
    for (size_t node = 0; node < art.nodes.size(); ++node) {
        const baked::Node& it = art.nodes[node];
        const std::string where = name + ": " + baked::PathOf(art, static_cast<int>(node));
        // Every node of a sheet counts as a sprite, whether or not it shows one itself: the node
        // `Star` of `sheets/bibs` becomes `sheets/bibs/Star`.
        if (isSheet) index.sprites.insert(name + "/" + baked::PathOf(art, static_cast<int>(node)));
        if (it.sprite && !it.sprite->empty()) index.spritesAsked[*it.sprite].insert(where);
        if (!it.rig) continue;
        index.rigsAsked[it.rig->name].insert(where);
        if (!it.rig->skin.empty()) index.skinsAsked[RigPart(it.rig->name, it.rig->skin)].insert(where);
        if (!it.rig->clip.empty()) index.clipsAsked[RigPart(it.rig->name, it.rig->clip)].insert(where);
    }
    if (!name.starts_with("rigs/")) return;
    // The first skin is worn unless another is asked for.
    auto& skins = index.skinsOf[name];
    // `begin() + 1` relies on a rig having at least one skin; with exactly one, the rig keeps an
    // empty set.
    skins.insert(art.skins.begin() + 1, art.skins.end());
}

/// The clips that a clip source builds others on, from its `with:` lists; the baked clips keep no trace of them.
void ReadLayers(ContentIndex& index, const std::string& owner, const fs::path& source) {
    static const std::regex kWord("[A-Za-z0-9_]+");
    // Must be filled already, since the words of the lists are checked against it; `ReadClips`
    // does so before it calls here.
    const std::set<std::string>& clips = index.clipsOf[owner];
    std::ifstream in(source);
    std::string clip;
    int openLists = 0;
    for (std::string line; std::getline(in, line);) {
        // A line that does not start with a space opens a new clip, whose name runs to the colon.
        if (!line.empty() && line[0] != ' ') clip = line.substr(0, line.find(':'));
        const size_t with = line.find("with:");
        if (with == std::string::npos && openLists == 0) continue;
        const std::string layers = line.substr(with == std::string::npos ? 0 : with);
        // The balance of brackets carries a list over several lines. After `with: [Blink,` it is
        // 1, so the next line, `Wave]`, is read whole and brings it back to 0.
        openLists += static_cast<int>(std::ranges::count(layers, '[') - std::ranges::count(layers, ']'));
        for (std::sregex_iterator word(layers.begin(), layers.end(), kWord), end; word != end; ++word) {
            if (clips.contains(word->str()))
                index.clipsAsked[RigPart(owner, word->str())].insert(fmt::format("{}: {}", owner, clip));
        }
    }
}

void ReadClips(ContentIndex& index, const baked::Folder& folder, const std::string& owner) {
    const baked::ClipSet set = baked::DecodeClips(baked::ReadPacked(folder.ClipsFile(owner)));
    for (const baked::Clip& clip : set.clips) {
        index.clipsOf[owner].insert(clip.name);
        for (const baked::ClipEvent& event : clip.events)
            index.eventsAsked[event.name].insert(owner + ": " + clip.name);
    }
    const fs::path source = kSources / owner;
    // A `clips/` owner has one source, `clips/washer.yaml` for `clips/washer`, while a rig has a
    // folder whose YAML files are all read.
    if (owner.starts_with("clips/")) return ReadLayers(index, owner, source.string() + ".yaml");
    for (const fs::path& file : baked::FilesBelow(source)) {
        if (file.extension() == ".yaml") ReadLayers(index, owner, source / file);
    }
}

/// The sounds that a data file names: under a key that speaks of sounds, each text, or each entry's `name`.
void ReadDataSounds(ContentIndex& index, const std::string& name, const nlohmann::json& value, bool isSound = false) {
    if (isSound && value.is_string()) index.soundsAsked[value.get<std::string>()].insert(name);
    if (isSound && value.is_object() && value.contains("name")) ReadDataSounds(index, name, value.at("name"), true);
    if (value.is_array()) {
        for (const nlohmann::json& item : value) ReadDataSounds(index, name, item, isSound);
    }
    if (!value.is_object()) return;
    // The mark is decided anew for each key, so it does not pass down through objects. In
    // `{"sounds": [{"name": "Duck", "delay": "x"}]}` the array's item inherits it, `Duck` is
    // recorded through `name`, and the text under `delay` is not.
    for (const auto& [key, item] : value.items())
        ReadDataSounds(index, name, item, key.find("sound") != std::string::npos);
}

void ReadData(ContentIndex& index, const baked::Folder& folder, const std::string& name) {
    static const std::regex kText("\"((?:[^\"\\\\]|\\\\.)*)\"");
    index.data.insert(name);
    const std::string json = baked::ReadPacked(folder.DataFile(name));
    // Works on the raw JSON, so keys are taken as well as values, and escapes stay as written.
    for (std::sregex_iterator text(json.begin(), json.end(), kText), end; text != end; ++text) {
        index.dataWords.insert((*text)[1].str());
    }
    ReadDataSounds(index, name, nlohmann::json::parse(json));
}

/// What each drawing of the sources shows of others: `<use href="../parts/food.svg#spoon"/>`.
void ReadDrawingLinks(ContentIndex& index) {
    // Stops at `#` and needs at least one character before it, so `href="#spoon"`, a link within
    // the same drawing, does not match.
    static const std::regex kLink("href=\"([^\"#]+)");
    for (const auto& entry : fs::recursive_directory_iterator(kSources)) {
        if (entry.path().extension() != ".svg") continue;
        const std::string text = scan::ReadText(entry.path());
        auto& used = index.drawingsUsedBy[entry.path().lexically_relative(kSources).generic_string()];
        for (std::sregex_iterator link(text.begin(), text.end(), kLink), end; link != end; ++link) {
            // For `../parts/food.svg` in `scenes/kitchen.svg` this joins to
            // `scenes/../parts/food.svg` below the sources, which normalising turns into
            // `parts/food.svg`, the form of the map's keys.
            const fs::path target = (entry.path().parent_path() / (*link)[1].str()).lexically_normal();
            used.insert(target.lexically_relative(kSources).generic_string());
        }
    }
}

/// The keys of each string table, read as the game reads them. The tables are JSON, as the project's settings say.
void ReadStringTables(ContentIndex& index) {
    for (const std::string& table : Resources::List("LanguageText")) {
        const std::optional<LocalizationText> text =
            LocalizationText::TryParse(Resources::Load(table).value_or(""), TextFormat::JsonSingleRoot);
        // Made whether or not the parse succeeded, so a table that fails to parse is still listed,
        // with no keys.
        std::set<std::string>& keys = index.keysOf[table];
        for (const LocalTextData& line : text ? text->data : std::vector<LocalTextData>{}) keys.insert(line.key);
    }
}

}  // namespace

// Lookups in `skinsAsked` and `clipsAsked` have to use this same form, with one space between rig
// and part.
std::string RigPart(std::string_view rig, std::string_view part) {
    return fmt::format("{} {}", rig, part);
}

ContentIndex ReadContentIndex() {
    ContentIndex index;
    const baked::Folder folder = ContentFolder::Get();
    index.effects = SoundsIn("Sounds/NonLanguage");
    index.voices = SpokenInEveryLanguage();
    for (const std::string kind : {"scenes", "sheets", "rigs"}) {
        for (const std::string& name : BakedNames(folder.root, kind, ".art")) ReadArt(index, folder, name);
    }
    // Rigs come up in both loops because their art and their clips are separate baked files.
    for (const std::string kind : {"rigs", "clips"}) {
        for (const std::string& name : BakedNames(folder.root, kind, ".clips")) ReadClips(index, folder, name);
    }
    for (const std::string& name : BakedNames(folder.root, "clips", ".clips")) index.clipFiles.insert(name);
    for (const std::string& name : BakedNames(folder.root, "data", ".data")) ReadData(index, folder, name);
    ReadDrawingLinks(index);
    ReadStringTables(index);
    return index;
}

}  // namespace nursery
