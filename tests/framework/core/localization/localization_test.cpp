/*
 * Takes texts and voices from the choice of language through to the table that is loaded, first
 * with the shipped tables and then with ones fetched from a local HTTPS server. Several tests set
 * device, settings or server before the Game exists, because its start picks the language and
 * loads the table ahead of the first scene. StartUp and WaitForFirstScene therefore mark the point
 * from which texts can be asked for. Missing or damaged input has to end in a log line and a
 * fallback, with the game still reaching its scene.
 */
#include <gmock/gmock.h>

#include "engine/content/resources.h"
#include "engine/platform/scripted_device.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/storage.h"
#include "engine/storage/temporary_folder.h"
#include "framework/core/localization/languages.h"
#include "framework/core/localization/loadable_lang_text.h"
#include "framework/core/localization/localization_manager.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/settings/quv_settings.h"
#include "tests/harness/game.h"
#include "tests/support/expected_log.h"
#include "tests/support/https_server.h"

namespace nursery {
namespace {

// A key that both languages have, with different audio behind it.
constexpr char kVoice[] = "HP-135";

std::string PlayText() {
    return LocalizationManager::GetString("play_btn");
}

void StartUp(Game& game) {
    game.WaitUntil([] { return SceneLoaderBase::GetCurrentSceneName() == "MainMenu"; }, "the menu");
}

TEST(Localization, TextsAndVoicesFollowTheDeviceThenTheChoiceWhichIsKept) {
    Game game({.language = "Russian"});
    StartUp(game);
    EXPECT_EQ(PlayText(), "Играть");
    const AudioClipPtr russianVoice = LocalizationManager::GetSound(kVoice);

    std::string textAtEvent;
    Languages::OnLangChange() += Unowned([&] { textAtEvent = PlayText(); });
    // The listener looks up a text during the event, so the new table must be in place before
    // listeners are told.
    Languages::SetLanguage(Languages::GetNextLanguage());
    EXPECT_EQ(textAtEvent, "Play");
    EXPECT_NE(LocalizationManager::GetSound(kVoice)->Bytes(), russianVoice->Bytes());
    EXPECT_TRUE(LocalizationManager::GetSound("Button - Click"));

    game.Step();
    // Reads the preferences afresh from the folder after a single frame, so only a choice already
    // written out can be found. It then outweighs the device, which still says Russian.
    Preferences::Open(Storage::DataFolder());
    EXPECT_EQ(Languages::DetectLanguage(), Language::English);
}

TEST(Localization, ADeviceLanguageThatIsNotOfferedFallsBack) {
    using enum Language;
    const struct {
        const char* device;
        std::vector<Language> offered;
        Language expected;
    } cases[] = {{"uk", {English, Russian}, Russian}, {"de", {Russian, English}, English},
                 {"ca", {English, Spanish}, Spanish}, {"xx", {Russian, German}, Russian},
                 {"hi", {English, Hindi}, English},   {"ru", {}, English}};
    // None of the cases offers Thai, so the stored choice has to be passed over each time and the
    // device decides.
    Preferences::SetInt("CurrentLanguage", static_cast<int>(Thai));
    // A language that is not offered leads to a related one even if that is not first in the list:
    // uk gives Russian and ca gives Spanish. The code xx gives the first one offered, and with
    // nothing offered the answer is English, even for ru.
    for (const auto& [device, offered, expected] : cases) {
        ScriptedDevice::Current().languageCode = device;
        QuvSettings::settings().available_languages = offered;
        EXPECT_EQ(Languages::DetectLanguage(), expected) << device;
    }
}

TEST(Localization, WhatIsAskedTooEarlyOrIsMissingIsLoggedAndTheGameGoesOn) {
    const ExpectedLog early("early. Resources are still being analyzed.");
    Languages::SetLanguage(Language::Russian);
    EXPECT_FALSE(LocalizationManager::GetSound(kVoice));
    Game game;
    EXPECT_EQ(PlayText(), "####");
    // One line each for the language, the sound and the text. The last is asked for after the Game
    // is made but before it has run, so constructing it is not enough for texts to be ready.
    EXPECT_EQ(early.count(), 3);
    StartUp(game);

    const ExpectedLog noKey("Text with key 'Play_btn'  does not exist .");
    const ExpectedLog noSound("Sound [moo] not found!");
    const ExpectedLog noLanguage("Language are not available for project Thai");
    // Keys are matched by case: play_btn exists and Play_btn does not.
    EXPECT_EQ(LocalizationManager::GetString("Play_btn"), "####");
    EXPECT_EQ(LocalizationManager::GetString("Play_btn", "Go"), "Go");
    // The lookup that brought its own default is not logged; only the one without it counts.
    EXPECT_EQ(noKey.count(), 1);
    EXPECT_FALSE(LocalizationManager::GetSound("moo"));
    Languages::SetLanguage(Language::Thai);
    // A refused language leaves the current one in force.
    EXPECT_EQ(Languages::GetLanguage(), Language::English);
}

TEST(Localization, BothShippedTablesHaveTheSameKeys) {
    const auto keysOf = [](const char* name) {
        const auto table =
            LocalizationText::TryParse(Resources::Load(name).value(), TextFormat::JsonSingleRoot).value();
        // A multiset, so that a key entered twice in one table and once in the other also fails
        // the comparison.
        std::multiset<std::string> keys;
        for (const auto& entry : table.data) keys.insert(entry.key);
        return keys;
    };
    EXPECT_EQ(keysOf("LanguageText/Textenglish"), keysOf("LanguageText/Textrussian"));
}

TEST(Localization, EachFormatIsReadOrRefused) {
    using enum TextFormat;
    // Among several entries with one key the first wins. An empty object is a valid table without
    // entries, whereas a wrong type or root refuses the whole content. The comma format takes its
    // column from the language name, skips a row without a key, lets quotes protect a comma, reads
    // 007 as the number 7, and refuses a header with no rows.
    const std::tuple<TextFormat, const char*, const char*> cases[] = {
        {JsonSeveralRoot, R"({"data":[{"key":"k","text":"first"},{"key":"k","text":"second"}]})", "first"},
        {JsonSingleRoot, "{}", "missing"},
        {JsonSingleRoot, R"({"data":[{"key":1}]})", "refused"},
        {JsonSingleRoot, "[", "refused"},
        {JsonSingleRoot, "[]", "refused"},
        {XmlSingleRoot, R"(<LocalizationText><data><String key="k" text="a &amp; b"/></data></LocalizationText>)",
         "a & b"},
        {XmlSingleRoot, "<html/>", "refused"},
        {Obsolete, "Keys,English\r\n,skipped\nk,\"yes, please\"", "yes, please"},
        {Obsolete, "Keys,English\nk,007", "7"},
        {Obsolete, "Keys,English", "refused"},
    };
    for (const auto& [format, content, expected] : cases) {
        const auto table = LocalizationText::TryParse(content, format, "English");
        EXPECT_EQ(table ? table->Get("k", "missing") : "refused", expected) << content;
    }
    // As a damaged download may be: refused, without overflowing the stack.
    constexpr std::size_t kDepth = 100'000;
    // The brackets balance, so it is the depth that is tried here and not broken syntax.
    const std::string nested = R"({"data":)" + std::string(kDepth, '[') + std::string(kDepth, ']') + "}";
    EXPECT_FALSE(LocalizationText::TryParse(nested, JsonSingleRoot));
}

// Points the settings at a local server and a scene with nothing in it, so the table is the only
// thing worth waiting for. The constructor does this before a test makes its Game, whose start
// already needs the address.
class RemoteTable : public testing::Test {
protected:
    static constexpr char kTable[] = R"({"data":[{"key":"play_btn","text":"Served"}]})";

    RemoteTable() {
        SceneManager::Register({.name = "Plain"});
        QuvSettings::settings().first_scene_name = "Plain";
        // The address is made of this prefix, the language in small letters and .json, which gives
        // /texts/Textenglish.json for English.
        QuvSettings::settings().localized_text_path.prefix = server.Url("/texts/Text");
        server.Serve("/texts/Textenglish.json", kTable);
    }

    /// As the next start of the game would.
    static void LoadAgain(Game& game) {
        // Drops the table in memory; without this, a text found afterwards could be the old one.
        LocalizationManager::localization_text().reset();
        LocalizationManager::InitLanguageText(Language::English);
        game.WaitUntil([] { return !SceneLoaderBase::IsResourcesAreWaiting(); }, "the table");
    }

    static void WaitForFirstScene(Game& game) {
        game.WaitUntil([] { return SceneLoaderBase::GetCurrentSceneName() == "Plain"; }, "the first scene");
    }

    HttpsServer server;
};

TEST_F(RemoteTable, ItIsDownloadedBeforeTheFirstSceneAndThenComesFromTheCache) {
    Game game;
    WaitForFirstScene(game);
    EXPECT_EQ(PlayText(), "Served");
    // With the server gone, only the cached file can supply the text on the second load.
    server.Stop();
    LoadAgain(game);
    EXPECT_EQ(PlayText(), "Served");
}

TEST_F(RemoteTable, ADamagedCacheIsReplaced) {
    Game game;
    const auto cache = LoadableLangText::GetCachePath("Textenglish");
    // False means that the write succeeded. It has to happen before the game runs its first
    // frames, so that loading meets the damaged file.
    ASSERT_FALSE(WriteFileSafely(cache, "{\"da"));
    WaitForFirstScene(game);
    EXPECT_EQ(ReadFile(cache), kTable);
}

TEST_F(RemoteTable, AMalformedOneIsNotCachedAndTheMainLanguageStandsIn) {
    server.Serve("/texts/Textrussian.json", "<html>Log in to the network</html>");
    const ExpectedLog warning("Text file for Russian not found !");
    Game game({.language = "Russian"});
    WaitForFirstScene(game);
    // The English table stands in for the texts alone: the language itself stays Russian, and the
    // page that was served in place of a table leaves no file behind.
    EXPECT_EQ(PlayText(), "Served");
    EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
    EXPECT_FALSE(std::filesystem::exists(LoadableLangText::GetCachePath("Textrussian")));
}

TEST_F(RemoteTable, WithoutTheServerOrInARefusedFormatTheGameStillStarts) {
    server.Stop();
    const ExpectedLog warning("Text file for English not found !");
    Game game;
    WaitForFirstScene(game);

    const ExpectedLog refusal("LoadableLangText are not supported text format Obsolete");
    QuvSettings::settings().locale_text_format = TextFormat::Obsolete;
    // The wait inside must end although the format is refused; a load that never reported back
    // would hold up the game.
    LoadAgain(game);
    // The second load stops at the format, so the missing file is reported for the first one only.
    EXPECT_EQ(warning.count(), 1);
}

}  // namespace
}  // namespace nursery
