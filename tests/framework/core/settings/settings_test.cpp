/*
 * Covers the settings from the file that is baked or parsed to the values built from them. The
 * first tests bake a ProjectSettings.json, bake without one or parse broken text, then look at
 * what was read and what fell back to defaults. Later ones write straight into the object that
 * QuvSettings::settings() returns and check the addresses and store links made from it. That
 * object is shared, so a field has to be set before the call that reads it.
 */
#include <gmock/gmock.h>

#include "engine/platform/scripted_device.h"
#include "framework/core/settings/const_settings.h"
#include "framework/core/settings/quv_settings.h"
#include "framework/core/startup/awake_static.h"
#include "tests/support/bakery.h"
#include "tests/support/expected_log.h"

namespace nursery {
namespace {

TEST(Settings, TheFileOverridesDefaultsAndABadValueCostsOnlyItself) {
    const Bakery content;
    // A language may be given by name or by number, and 30 is Russian. The word "slow" is no
    // duration, so transition_duration keeps 0.5 while the other fields still take the file's
    // values.
    content.Write("resources/ProjectSettings.json",
                  R"({"available_languages": ["German", 30], "transition_duration": "slow",
        "audio_groups": [{"isMusicLike": true}], "static_awake_initialization": false})");
    content.BakeAndUse();
    // Has to stand before the settings() call below, which reads the file and logs this.
    const ExpectedLog complaint("the value of transition_duration is not understood");
    const QuvSettingsData& settings = QuvSettings::settings();
    EXPECT_THAT(settings.available_languages, testing::ElementsAre(Language::German, Language::Russian));
    EXPECT_EQ(settings.transition_duration, 0.5f);
    EXPECT_TRUE(settings.audio_groups.at(0).isMusicLike);
    EXPECT_FALSE(AwakeStatic::enabled);
}

// The game ships the file, but a build without it must still start, with every start-up hook on.
TEST(Settings, WithoutTheFileTheDefaultsHoldForTheWholeRun) {
    const Bakery content;
    content.BakeAndUse();
    const QuvSettingsData& settings = QuvSettings::settings();
    EXPECT_EQ(settings.first_scene_name, "MainMenu");
    EXPECT_THAT(settings.available_languages, testing::ElementsAre(Language::English, Language::Russian));
    EXPECT_TRUE(AwakeStatic::enabled);
}

TEST(Settings, AMalformedFileGivesTheDefaultsAndIsNotQuoted) {
    // The text breaks off inside the string that holds 4321, so a log line that quoted the input
    // would give the code away.
    Log::OnMessage() += [](LogLevel, std::string_view line) { EXPECT_EQ(line.find("4321"), line.npos); };
    const ExpectedLog complaint("ProjectSettings is not a JSON object");
    EXPECT_EQ(QuvSettingsData::Parse(R"({"hidden_menu_access_code": "4321)").first_scene_name, "MainMenu");
}

TEST(Settings, AnAddressIsRemoteUnlessItsLanguageShipsWithTheGame) {
    QuvSettingsData& settings = QuvSettings::settings();
    settings.global_bundle_storage_path = "https://host/game/";
    settings.localized_local_storage = {Language::Russian};
    const PathInfo sounds = PathInfo::FromPostfix("sounds", false);
    // The storage path comes first, then the platform folder, then the language in lower case
    // joined to the postfix. A version of 5 adds a folder "5" before the name.
    EXPECT_EQ(sounds.Path(Language::English), "https://host/game/LinuxPlayerBundles/englishsounds");
    settings.custom_global_assets_version = 5;
    EXPECT_EQ(sounds.Path(), "https://host/game/LinuxPlayerBundles/5/sounds");
    // Russian is listed in localized_local_storage, so the path starts at the given root and the
    // "5" does not appear in it.
    EXPECT_EQ(sounds.Path(Language::Russian, "/app", "AndroidBundles", "5"), "/app/AndroidBundles/russiansounds");
    EXPECT_TRUE(sounds.IsLocal(Language::Russian));
    EXPECT_EQ(sounds.PathResource(Language::Russian), "game/russiansounds");
    EXPECT_TRUE((PathInfo{"http://host/", ""}).IsLocal());
}

TEST(Settings, AVersionIsItsDigits) {
    // The digits of "2.0b7" are strung together to 207. Text without a digit gives 1, and so does
    // 4294967296, one more than 32 unsigned bits can hold.
    for (const auto& [text, number] : {std::pair{"2.0b7", 207U}, {"", 1U}, {"beta", 1U}, {"4294967296", 1U}}) {
        EXPECT_EQ(ConstSettings::GetVersionNumber(text), number) << text;
    }
}

TEST(Settings, AStoreLinkNeedsAPhoneAndAConfiguredStore) {
    ScriptedDevice::Current().kind = PlatformKind::Phone;
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), "");
    QuvSettings::settings().android_market_url = "market://details?id=";
    QuvSettings::settings().application_identifier = "a.b";
    // Inside the referrer, = and & are written as %3D and %26; plain ones would split it into
    // further parameters of the link.
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(),
              "market://details?id=a.b&referrer=utm_source%3DOpenSelf%26utm_medium%3Dquv_referral");
    ScriptedDevice::Current().kind = PlatformKind::Desktop;
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), "");
}

}  // namespace
}  // namespace nursery
