// Nothing that the content holds goes unasked for: every sound, sprite, rig, clip, skin, scene, data file, part and
// string-table key is named by the code, or by content that is itself in use.

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/content/names/names_fixture.h"
#include "tests/content/names/spelled.h"

namespace nursery {
namespace {

/// What is asked for in ways that no scan of the code can see, each with its reason.
const std::map<std::string, std::string> kUsedUnseen = {
    {"rigs/dragon Green", "the gift box's dragon wears one of the rig's skins at random"},
    {"rigs/dragon Lilac", "the same"},
    {"rigs/dragon Pink", "the same"},
    {"rigs/dragon Sky", "the same"},
    {"parts/icon.svg", "the source of the window's icon, converted by hand into resources/icon.png after a change"},
};

using Names = std::vector<std::string>;

/// Fails, listing them, if there are any names.
testing::AssertionResult NoneUnused(const std::string& kind, const Names& names) {
    if (names.empty()) return testing::AssertionSuccess();
    std::string list;
    for (const std::string& name : names) list += "\n  " + name;
    return testing::AssertionFailure() << names.size() << " " << kind << " that nothing asks for:" << list;
}

/// Takes out of `names` those that the code asks for in ways that no scan sees.
Names Excused(Names names) {
    std::erase_if(names, [](const std::string& name) { return kUsedUnseen.contains(name); });
    return names;
}

/// The sheet of a sprite, "sheets/bibs" for "sheets/bibs/Star", and whether the sprite is one of its items rather than
/// a piece of one.
std::string SheetOf(const std::string& sprite) {
    return sprite.substr(0, sprite.find('/', std::string("sheets/").size()));
}
bool IsItem(const std::string& sprite) {
    return sprite.find('/', SheetOf(sprite).size() + 1) == std::string::npos;
}

/// Every key of any string table.
std::set<std::string> AllTextKeys(const ContentIndex& content) {
    std::set<std::string> keys;
    for (const auto& [table, ofTable] : content.keysOf) keys.insert(ofTable.begin(), ofTable.end());
    return keys;
}

/// What the content holds that nothing asks for, kind by kind, each without what `kUsedUnseen` excuses.
class Unasked {
public:
    Unasked(const std::vector<Literal>& code, const ContentIndex& content)
        : _spelled(code, content), _content(content) {}

    Names Sounds() const {
        Names sounds;
        for (const std::string& name : _content.effects) {
            if (!_spelled.soundWords.contains(Lower(name)) && !_spelled.Names(name)) sounds.push_back(name);
        }
        for (const std::string& name : _content.voices) {
            if (!_spelled.Names(name)) sounds.push_back(name);
        }
        return Excused(sounds);
    }

    Names Sprites() const {
        Names sprites;
        for (const std::string& sprite : _content.sprites) {
            if (IsItem(sprite) && !_spelled.Names(sprite) && !_content.spritesAsked.contains(sprite) &&
                !_spelled.wholeSheets.contains(SheetOf(sprite))) {
                sprites.push_back(sprite);
            }
        }
        return Excused(sprites);
    }

    /// Rigs and clip files.
    Names Rigs() const {
        Names rigs;
        for (const auto& [rig, clips] : _content.clipsOf) {
            const bool isRig = rig.starts_with("rigs/");
            if (!_spelled.Names(rig) && (!isRig || !_content.rigsAsked.contains(rig))) rigs.push_back(rig);
        }
        return Excused(rigs);
    }

    Names Clips() const { return OfRigs(_content.clipsOf, _content.clipsAsked); }
    Names Skins() const { return OfRigs(_content.skinsOf, _content.skinsAsked); }

    /// What the code never names of one kind of baked thing: "scenes/", "data/".
    Names NeverNamed(const std::set<std::string>& names, const std::string& kind) const {
        Names unused;
        for (const std::string& name : names) {
            if (name.starts_with(kind) && !_spelled.Names(name)) unused.push_back(name);
        }
        return Excused(unused);
    }
    Names Scenes() const { return NeverNamed(_content.art, "scenes/"); }
    Names Data() const { return NeverNamed(_content.data, "data/"); }

    /// The parts that no shown drawing shows, not even through other parts, and that the code does not name.
    Names Parts() const {
        const std::set<std::string> reached = Reached(ShownDrawings());
        Names unused;
        for (const auto& [drawing, used] : _content.drawingsUsedBy) {
            const std::string name = drawing.substr(0, drawing.rfind('.'));
            if (drawing.starts_with("parts/") && !reached.contains(drawing) && !_spelled.Names(name))
                unused.push_back(drawing);
        }
        return Excused(unused);
    }

    /// The keys of the string tables that the code never spells.
    Names TextKeys() const {
        Names unused;
        std::ranges::copy_if(AllTextKeys(_content), std::back_inserter(unused),
                             [&](const std::string& key) { return !_spelled.Names(key); });
        return Excused(unused);
    }

private:
    /// The clips or skins of each rig, from `clipsOf` or `skinsOf`, that neither the code nor the content names.
    Names OfRigs(const std::map<std::string, std::set<std::string>>& partsOf, const Askers& asked) const {
        Names unused;
        for (const auto& [rig, names] : partsOf) {
            for (const std::string& name : names) {
                if (!_spelled.Names(name) && !asked.contains(RigPart(rig, name))) unused.push_back(RigPart(rig, name));
            }
        }
        return Excused(unused);
    }

    /// The source of a baked drawing: "scenes/kitchen.svg", "sheets/bibs.svg", "rigs/baby/rig.svg".
    static std::string DrawingOf(const std::string& art) {
        return art.starts_with("rigs/") ? art + "/rig.svg" : art + ".svg";
    }

    /// The sources of the scenes and rigs that are asked for, and of the sheets that have an item in use.
    std::set<std::string> ShownDrawings() const {
        std::set<std::string> unshown;
        for (const Names& names : {Scenes(), Rigs()}) unshown.insert(names.begin(), names.end());
        const Names unusedSprites = Sprites();
        for (const std::string& sheet : _content.sheets) unshown.insert(sheet);
        for (const std::string& sprite : _content.sprites) {
            if (IsItem(sprite) && std::ranges::find(unusedSprites, sprite) == unusedSprites.end())
                unshown.erase(SheetOf(sprite));
        }
        std::set<std::string> shown;
        for (const std::string& art : _content.art) {
            if (!unshown.contains(art)) shown.insert(DrawingOf(art));
        }
        return shown;
    }

    /// The drawings, and every drawing that they show pieces of, and so on.
    std::set<std::string> Reached(const std::set<std::string>& drawings) const {
        std::set<std::string> reached;
        std::vector<std::string> toVisit(drawings.begin(), drawings.end());
        while (!toVisit.empty()) {
            const std::string drawing = toVisit.back();
            toVisit.pop_back();
            if (!reached.insert(drawing).second || !_content.drawingsUsedBy.contains(drawing)) continue;
            for (const std::string& used : _content.drawingsUsedBy.at(drawing)) toVisit.push_back(used);
        }
        return reached;
    }

    Spelled _spelled;
    const ContentIndex& _content;
};

TEST_F(ContentNames, NothingIsUnused) {
    const Unasked unasked(*code, *content);
    EXPECT_TRUE(NoneUnused("sounds", unasked.Sounds()));
    EXPECT_TRUE(NoneUnused("sprites", unasked.Sprites()));
    EXPECT_TRUE(NoneUnused("rigs and clip files", unasked.Rigs()));
    EXPECT_TRUE(NoneUnused("clips", unasked.Clips()));
    EXPECT_TRUE(NoneUnused("skins", unasked.Skins()));
}

TEST_F(ContentNames, NoDrawingOrDataFileIsUnused) {
    ASSERT_FALSE(content->drawingsUsedBy.empty());
    const Unasked unasked(*code, *content);
    EXPECT_TRUE(NoneUnused("scene drawings", unasked.Scenes()));
    EXPECT_TRUE(NoneUnused("data files", unasked.Data()));
    EXPECT_TRUE(NoneUnused("parts", unasked.Parts()));
}

/// Every language has a text for every key, and the code asks for every key.
TEST_F(ContentNames, EveryTextKeyIsInEveryTableAndAskedFor) {
    ASSERT_GE(content->keysOf.size(), 2u) << "a string table for each language";
    const std::set<std::string> keys = AllTextKeys(*content);
    for (const auto& [table, ofTable] : content->keysOf) {
        Names missing;
        std::ranges::set_difference(keys, ofTable, std::back_inserter(missing));
        EXPECT_TRUE(missing.empty()) << table << " has no text for " << testing::PrintToString(missing);
    }
    EXPECT_TRUE(NoneUnused("keys of the string tables", Unasked(*code, *content).TextKeys()));
}

}  // namespace
}  // namespace nursery
