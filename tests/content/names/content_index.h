#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace nursery {

/// Where content names a thing: "scenes/kitchen: Table/Plate", "rigs/baby: 1_Like".
using Askers = std::map<std::string, std::set<std::string>>;

/// What the baked content holds, and what it names of itself. Sound names are as the files have them.
struct ContentIndex {
    std::set<std::string> effects;                         ///< "OpenBox", "Kid lounge 4"
    std::set<std::string> voices;                          ///< "tg-1", spoken in every language
    std::set<std::string> sprites;                         ///< "sheets/bibs/Star", "sheets/ui/Dialog/Tick"
    std::set<std::string> sheets;                          ///< "sheets/bibs"
    std::set<std::string> art;                             ///< every scene, sheet and rig
    std::set<std::string> clipFiles;                       ///< "clips/washer"
    std::set<std::string> data;                            ///< "data/goods"
    std::map<std::string, std::set<std::string>> clipsOf;  ///< "rigs/baby" or "clips/washer": its clips
    std::map<std::string, std::set<std::string>> skinsOf;  ///< "rigs/baby": its skins but the default

    // What the content asks for itself.
    Askers spritesAsked;              ///< By scenes and sheets that show an item.
    Askers rigsAsked;                 ///< "rigs/fly"
    Askers skinsAsked;                ///< "rigs/baby Tiba"
    Askers clipsAsked;                ///< "rigs/fly Fly", by scenes that place a rig and by clips that build on others
    Askers eventsAsked;               ///< every clip event, by the clip that raises it
    Askers soundsAsked;               ///< "Duck", by the data file whose toy or taste plays it
    std::set<std::string> dataWords;  ///< every word of the data files, which name sprites and sounds
    /// "scenes/kitchen.svg": "parts/food.svg", each source drawing with those whose pieces it shows through `<use>`.
    std::map<std::string, std::set<std::string>> drawingsUsedBy;
    std::map<std::string, std::set<std::string>> keysOf;  ///< "LanguageText/Textenglish": the keys of a string table
};

/// How the index names a skin or clip of a rig: "rigs/fly Fly".
std::string RigPart(std::string_view rig, std::string_view part);

/// Reads the baked folder that the program uses, and the clip sources for what builds on what.
ContentIndex ReadContentIndex();

}  // namespace nursery
