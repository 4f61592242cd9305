// Every sound, voice, sprite, rig, clip and scene that the code or the content asks for is there, and nothing that is
// there goes unasked for.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "tests/content/names/code_scan.h"
#include "tests/content/names/content_index.h"
#include "tests/content/names/event_answers.h"

namespace nursery {
namespace {

const std::regex kVoiceId("(tg|hp|uv-mh)-[0-9]*");
/// The calls and variables that take a sound by name: `PlaySound`, `PlayVoice`, `kWipeSound`, `.tapSound`, `Say`.
const std::regex kSoundAsker(
    "[A-Za-z_:]*(sound|voice|music|melody|say|phrase|audioclip)[A-Za-z_]*|AudioController(Base)?::Play",
    std::regex::icase);
/// The calls and variables that take a clip by name: `AddAnim`, `SetClip`, `QueueClips`, `.clip`.
const std::regex kClipAsker("[A-Za-z_:]*(anim|clip)[A-Za-z_]*", std::regex::icase);
/// Askers whose names say that they take something else: a message for the log, the end of a file name. The main
/// menu's list of skins has an inherited name that speaks of animations.
const std::regex kNotAName(".*(Log|Extension|_skeletonAnimationsName).*");
const std::regex kContentPath("(scenes|sheets|rigs|clips|data)/.*");

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::set<std::string> Lowered(const std::set<std::string>& names) {
    std::set<std::string> lowered;
    for (const std::string& name : names) lowered.insert(Lower(name));
    return lowered;
}

const std::vector<std::string> kCodeFolders = {"app", "engine", "framework", "game"};

struct ContentNames : testing::Test {
    static void SetUpTestSuite() {
        code = new std::vector<Literal>(ScanLiterals(NURSERY_SOURCE_DIR, kCodeFolders));
        content = new ContentIndex(ReadContentIndex());
    }
    static void TearDownTestSuite() {
        delete code;
        delete content;
    }
    static inline std::vector<Literal>* code = nullptr;
    static inline ContentIndex* content = nullptr;
};

bool IsNumber(const std::string& text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c); });
}

/// Whether the name is there, or for the start of a name that the code completes, whether any name begins so.
bool Has(const std::set<std::string>& names, const Literal& literal, const std::string& name) {
    if (!literal.isPrefix) return names.contains(name);
    const auto next = names.lower_bound(name);
    return next != names.end() && next->starts_with(name);
}

/// Sounds go by name in any letter case.
bool IsSound(const ContentIndex& index, const Literal& literal) {
    static const std::set<std::string> sounds = [&] {
        std::set<std::string> all = Lowered(index.effects);
        all.merge(Lowered(index.voices));
        return all;
    }();
    return Has(sounds, literal, Lower(literal.value));
}

bool IsContent(const ContentIndex& index, const Literal& literal) {
    return std::ranges::any_of(std::array{&index.sprites, &index.art, &index.clipFiles, &index.data},
                               [&](const std::set<std::string>* names) { return Has(*names, literal, literal.value); });
}

bool IsClip(const ContentIndex& index, const Literal& literal) {
    static const std::set<std::string> clips = [&] {
        std::set<std::string> all;
        for (const auto& [owner, names] : index.clipsOf) all.insert(names.begin(), names.end());
        return all;
    }();
    return literal.isSuffix || Has(clips, literal, literal.value);
}

/// What a literal names, if it is plainly a name of content, and whether that is there.
std::optional<bool> Check(const ContentIndex& index, const Literal& literal) {
    const std::string& value = literal.value;
    if (std::regex_match(value, kVoiceId)) return Has(index.voices, literal, value);
    if (std::regex_match(value, kContentPath)) return IsContent(index, literal);
    const bool isPause = value.empty() || value.starts_with("||");
    if (!isPause && std::regex_match(literal.asker, kSoundAsker)) return IsSound(index, literal);
    // A number is a part that the code joins to a name.
    if (value.empty() || IsNumber(value) || std::regex_match(literal.asker, kNotAName)) return std::nullopt;
    if (std::regex_match(literal.asker, kClipAsker)) return IsClip(index, literal);
    return std::nullopt;
}

TEST_F(ContentNames, EveryNameTheCodeAsksForIsThere) {
    ASSERT_GT(code->size(), 1000u);
    for (const Literal& literal : *code) {
        const std::optional<bool> found = Check(*content, literal);
        EXPECT_TRUE(found.value_or(true))
            << literal.where << ": " << literal.asker << " asks for \"" << literal.value << "\", which is not there";
    }
}

TEST_F(ContentNames, EverySoundThatAClipRaisesIsThere) {
    for (const auto& [event, clips] : content->eventsAsked) {
        if (event.find("sound") == std::string::npos) continue;
        EXPECT_TRUE(IsSound(*content, {.value = event}))
            << "no sound \"" << event << "\" for " << testing::PrintToString(clips);
    }
}

/// Whether the code spells out the event: whole, as `name == "OnPoured"`; as a name and its number, like the
/// kitchen's stop marks "ShakeStopAnim1" to "ShakeStopAnim4"; or joined of two of its words, `animClick + "StopAnim"`.
bool IsSpelled(const std::set<std::string>& words, const std::string& event) {
    const std::string unnumbered = event.substr(0, event.find_last_not_of("0123456789") + 1);
    if (words.contains(event) || (!unnumbered.empty() && words.contains(unnumbered))) return true;
    for (size_t at = 1; at < event.size(); ++at) {
        if (words.contains(event.substr(0, at)) && words.contains(event.substr(at))) return true;
    }
    return false;
}

/// A clip's event that is no sound is answered by a handler that looks for its name; one that no handler names, say
/// a misspelt one, plays nothing and stops nothing.
TEST_F(ContentNames, EveryEventThatAClipRaisesIsAnswered) {
    ASSERT_FALSE(content->eventsAsked.empty());
    const std::set<std::string> words = ClipEventAnswers(NURSERY_SOURCE_DIR, kCodeFolders);
    for (const auto& [event, clips] : content->eventsAsked) {
        if (event.find("sound") != std::string::npos) continue;
        EXPECT_TRUE(IsSpelled(words, event))
            << "nothing answers the event \"" << event << "\" of " << testing::PrintToString(clips);
    }
}

TEST_F(ContentNames, EverySoundThatTheDataNamesIsThere) {
    ASSERT_FALSE(content->soundsAsked.empty());
    for (const auto& [sound, files] : content->soundsAsked) {
        EXPECT_TRUE(IsSound(*content, {.value = sound}))
            << "no sound \"" << sound << "\" for " << testing::PrintToString(files);
    }
}

/// What is asked for in ways that no scan of the code can see, each with its reason.
const std::map<std::string, std::string> kUsedUnseen = {
    {"rigs/dragon Green", "the gift box's dragon wears one of the rig's skins at random"},
    {"rigs/dragon Lilac", "the same"},
    {"rigs/dragon Pink", "the same"},
    {"rigs/dragon Sky", "the same"},
};

/// `fmt::format("{}/NetBack{}", kSheet, i)`, as a pattern that any text may fill: anything at the start, where a
/// folder goes, and one part of a name elsewhere. A format with no word of its own names nothing.
std::optional<std::regex> FormatPattern(const std::string& text) {
    static const std::regex kSpecial(R"([.^$|()\[\]{}*+?\\])");
    static const std::regex kWord("[A-Za-z_]{3,}");
    if (text.find("{}") == std::string::npos) return std::nullopt;
    std::string pattern;
    bool hasWord = false;
    for (size_t at = 0, next = 0; next != std::string::npos; at = next + 2) {
        next = text.find("{}", at);
        const std::string part = text.substr(at, next - at);
        hasWord = hasWord || std::regex_search(part, kWord);
        pattern += std::regex_replace(part, kSpecial, "\\$&");
        if (next != std::string::npos) pattern += next == 0 ? ".+" : "[^/]+";
    }
    if (!hasWord) return std::nullopt;
    return std::regex(pattern);
}

/// Everything that the code and the content spell out, whatever it is for.
struct Spelled {
    std::set<std::string> words;
    std::set<std::string> soundWords;  ///< Given to the audio, which ignores letter case.
    std::vector<std::string> prefixes;
    std::vector<std::string> suffixes;
    std::vector<std::regex> formats;
    std::set<std::string> wholeSheets;  ///< Sheets named where every item of a sheet is taken.

    Spelled(const std::vector<Literal>& code, const ContentIndex& content) {
        const std::set<std::string> takers = FilesThatCall(NURSERY_SOURCE_DIR, kCodeFolders, "Content::GetSprites");
        for (const Literal& literal : code) {
            if (literal.isPrefix) prefixes.push_back(literal.value);
            if (literal.isSuffix) suffixes.push_back(literal.value);
            if (!literal.isPrefix && !literal.isSuffix) words.insert(literal.value);
            if (std::regex_match(literal.asker, kSoundAsker)) soundWords.insert(Lower(literal.value));
            if (auto format = FormatPattern(literal.value)) formats.push_back(std::move(*format));
            // A sheet that the code names alone is completed with names, or taken whole.
            if (!content.sheets.contains(literal.value)) continue;
            prefixes.push_back(literal.value + "/");
            if (takers.contains(literal.where.substr(0, literal.where.find(':')))) wholeSheets.insert(literal.value);
        }
        for (const std::string& name : ScanEnumerators(NURSERY_SOURCE_DIR, kCodeFolders)) words.insert(name);
        words.insert(content.dataWords.begin(), content.dataWords.end());
        for (const auto& [event, clips] : content.eventsAsked) words.insert(event);
    }

    /// Named whole, by a format, or put together of a start, a name or a number, and an end that the code spells.
    static constexpr int kJoins = 2;  ///< "sheets/gameroom_toy_icons/" + ("Picture" + name)

    bool Names(const std::string& name, int joins = kJoins) const {
        const auto starts = [&](const std::string& prefix) {
            return name.starts_with(prefix) && Names(name.substr(prefix.size()), joins - 1);
        };
        const auto ends = [&](const std::string& suffix) {
            return name.ends_with(suffix) && Names(name.substr(0, name.size() - suffix.size()), joins - 1);
        };
        if (words.contains(name) || IsNumber(name)) return true;
        if (joins > 0 && (std::ranges::any_of(prefixes, starts) || std::ranges::any_of(suffixes, ends))) return true;
        const auto fills = [&](const std::regex& format) { return std::regex_match(name, format); };
        return joins == kJoins && std::ranges::any_of(formats, fills);
    }
};

std::string Unused(const std::string& kind, const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += "\n  " + name;
    return std::to_string(names.size()) + " " + kind + " that nothing asks for:" + list;
}

/// Takes out of `names` those that the code asks for in ways that no scan sees.
void Excuse(std::vector<std::string>& names) {
    std::erase_if(names, [](const std::string& name) { return kUsedUnseen.contains(name); });
}

TEST_F(ContentNames, NothingIsUnused) {
    const Spelled spelled(*code, *content);
    std::vector<std::string> sounds, sprites, rigs, clips, skins;
    for (const std::string& name : content->effects) {
        if (!spelled.soundWords.contains(Lower(name)) && !spelled.Names(name)) sounds.push_back(name);
    }
    for (const std::string& name : content->voices) {
        if (!spelled.Names(name)) sounds.push_back(name);
    }
    for (const std::string& sprite : content->sprites) {
        const std::string sheet = sprite.substr(0, sprite.find('/', 7));
        const bool isItem = sprite.find('/', sheet.size() + 1) == std::string::npos;
        if (isItem && !spelled.Names(sprite) && !content->spritesAsked.contains(sprite) &&
            !spelled.wholeSheets.contains(sheet)) {
            sprites.push_back(sprite);
        }
    }
    for (const auto& [rig, names] : content->clipsOf) {
        const bool isRig = rig.starts_with("rigs/");
        if (!spelled.Names(rig) && (!isRig || !content->rigsAsked.contains(rig))) rigs.push_back(rig);
        for (const std::string& clip : names) {
            if (!spelled.Names(clip) && !content->clipsAsked.contains(RigPart(rig, clip)))
                clips.push_back(RigPart(rig, clip));
        }
    }
    for (const auto& [rig, names] : content->skinsOf) {
        for (const std::string& skin : names) {
            if (!spelled.Names(skin) && !content->skinsAsked.contains(RigPart(rig, skin)))
                skins.push_back(RigPart(rig, skin));
        }
    }
    for (auto* names : {&sounds, &sprites, &rigs, &clips, &skins}) Excuse(*names);
    EXPECT_TRUE(sounds.empty()) << Unused("sounds", sounds);
    EXPECT_TRUE(sprites.empty()) << Unused("sprites", sprites);
    EXPECT_TRUE(rigs.empty()) << Unused("rigs and clip files", rigs);
    EXPECT_TRUE(clips.empty()) << Unused("clips", clips);
    EXPECT_TRUE(skins.empty()) << Unused("skins", skins);
}

}  // namespace
}  // namespace nursery
