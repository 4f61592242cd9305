// Every sound, voice, sprite, rig, clip, scene and data file that the code or the content asks for is there.

#include <array>
#include <optional>
#include <regex>
#include <set>

#include "tests/content/names/event_answers.h"
#include "tests/content/names/names_fixture.h"

namespace nursery {
namespace {

const std::regex kVoiceId("(tg|hp|uv-mh)-[0-9]*");
/// The calls and variables that take a clip by name: `AddAnim`, `SetClip`, `QueueClips`, `.clip`.
const std::regex kClipAsker("[A-Za-z_:]*(anim|clip)[A-Za-z_]*", std::regex::icase);
/// Askers whose names say that they take something else: a message for the log, the end of a file name. The main
/// menu's list of skins has an inherited name that speaks of animations.
const std::regex kNotAName(".*(Log|Extension|_skeletonAnimationsName).*");
const std::regex kContentPath("(scenes|sheets|rigs|clips|data)/.*");

std::set<std::string> Lowered(const std::set<std::string>& names) {
    std::set<std::string> lowered;
    for (const std::string& name : names) lowered.insert(Lower(name));
    return lowered;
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

/// What a literal names, if it is plainly a name of content by itself or by what `asker` does with it, and whether
/// that is there.
std::optional<bool> Check(const ContentIndex& index, const Literal& literal, const std::string& asker) {
    const std::string& value = literal.value;
    if (std::regex_match(value, kVoiceId)) return Has(index.voices, literal, value);
    if (std::regex_match(value, kContentPath)) return IsContent(index, literal);
    const bool isPause = value.empty() || value.starts_with("||");
    if (!isPause && std::regex_match(asker, kSoundAsker)) return IsSound(index, literal);
    // A number is a part that the code joins to a name.
    if (value.empty() || IsNumber(value) || std::regex_match(asker, kNotAName)) return std::nullopt;
    if (std::regex_match(asker, kClipAsker)) return IsClip(index, literal);
    return std::nullopt;
}

/// Asked by the name of what holds it, or, where that says nothing, by the call that the constant holding it is given
/// to.
std::optional<bool> Check(const ContentIndex& index, const Literal& literal) {
    const std::optional<bool> found = Check(index, literal, literal.asker);
    if (found || literal.passedTo.empty()) return found;
    return Check(index, literal, literal.passedTo);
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

}  // namespace
}  // namespace nursery
