/*
 * Sends events through two analytics back ends into one scripted service and compares what each
 * passed on, then reads remote configuration with and without a phone. The engine's and the
 * cloud's events land in separate lists, so one call to each shows how they treat the same fields
 * differently. The fixture installs the service before anything is logged. The configuration tests
 * set up their device or values themselves, before the first read.
 */
#include "framework/services/analytics/analytics_back_ends.h"

#include <gmock/gmock.h>

#include "engine/platform/scripted_device.h"
#include "framework/services/remote_config/remote_config.h"
#include "tests/harness/game.h"
#include "tests/support/expected_log.h"
#include "tools/drive/phone/scripted_phone.h"

namespace nursery {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

class AnalyticsBackEnds : public testing::Test {
protected:
    // The service member is already constructed when this body runs. Both back ends get the same
    // object, so a test can inspect and steer them through one pointer.
    AnalyticsBackEnds() {
        ScriptedDevice::Current().kind = PlatformKind::Phone;
        EngineAnalytics::Install(services);
        CloudAnalytics::Install(services);
    }

    std::shared_ptr<ScriptedAnalytics> services = std::make_shared<ScriptedAnalytics>();
};

TEST_F(AnalyticsBackEnds, AScreenViewKeepsItsOtherFieldsAndTheEngineGetsTheScreenAlone) {
    const AnalyticsFields fields = {{"message", "Kitchen"}, {"level", 3}};
    AnalyticsZumoLog::Log("LogScreen", fields);
    AnalyticsAerolog::Log("LogScreen", fields);
    // For a screen event the engine receives the message under the name "screen", and the level is
    // dropped. The cloud puts the class and the name first and keeps the level as a 64-bit
    // integer.
    EXPECT_THAT(services->engineEvents, ElementsAre(Pair("LogScreen", AnalyticsFields{{"screen", "Kitchen"}})));
    const std::vector<CloudParameter> view = {{ICloudAnalytics::kScreenClass, "game.scene"},
                                              {ICloudAnalytics::kScreenName, "Kitchen"},
                                              {"level", std::int64_t{3}}};
    EXPECT_THAT(services->cloudEvents, ElementsAre(Pair(ICloudAnalytics::kScreenView, view)));
}

TEST_F(AnalyticsBackEnds, TheCloudCutsNamesAndTextsByCharactersNotBytes) {
    // This letter takes two bytes in UTF-8. Cutting 45 of them at 40 characters leaves 80 bytes,
    // whereas a cut at 40 bytes would leave 20 letters.
    const std::string name = Repeated("\u0421", 45);
    // Spaces are trimmed before the cut: otherwise the 100 characters kept would be two spaces and
    // 98 letters. A field without a value is sent as the integer 0.
    AnalyticsAerolog::Log(name, {{"note", "  " + Repeated("я", 250) + " \n"}, {"empty", std::monostate{}}});
    ASSERT_EQ(services->cloudEvents.size(), 1U);
    const auto& [sent, parameters] = services->cloudEvents.front();
    EXPECT_EQ(sent, Repeated("\u0421", 40));
    EXPECT_THAT(parameters,
                ElementsAre(CloudParameter{"note", Repeated("я", 100)}, CloudParameter{"empty", std::int64_t{0}}));
}

TEST_F(AnalyticsBackEnds, AnEventTheEngineCannotTakeIsLoggedAndNotSent) {
    const ExpectedLog refused("Zumo Analytics");
    // A screen event without a message and a field without a value are both refused, each with one
    // log entry, which makes the two counted below.
    AnalyticsZumoLog::Log("LogScreen", {{"level", 3}});
    AnalyticsZumoLog::Log("Coins", {{"spent", std::monostate{}}});
    EXPECT_THAT(services->engineEvents, IsEmpty());
    EXPECT_EQ(refused.count(), 2);
}

TEST_F(AnalyticsBackEnds, ARunLeftOutOfTheSampleSendsNoScreenViewsToTheCloudButAllToTheEngine) {
    // At this setting the run falls outside the sample, so the cloud misses the screen view but
    // still gets the coins. The engine is not affected.
    services->remoteSettings[AnalyticsAerolog::kSamplingSetting] = 1'000'000;
    AnalyticsAerolog::Subscribe();
    AnalyticsZumoLog::Log("LogScreen", {{"message", "Kitchen"}});
    AnalyticsAerolog::Log("LogScreen", {{"message", "Kitchen"}});
    AnalyticsAerolog::Log("Coins", {{"spent", 20}});
    EXPECT_EQ(services->engineEvents.size(), 1U);
    EXPECT_THAT(services->cloudEvents,
                ElementsAre(Pair("Coins", std::vector<CloudParameter>{{"spent", std::int64_t{20}}})));

    services->remoteSettings[AnalyticsAerolog::kSamplingSetting] = 1;
    // Changing the stored setting is not enough: the subscription made above takes it up when this
    // event is raised. At 1 the run is in the sample.
    services->OnRemoteSettingsUpdated.Raise();
    EXPECT_TRUE(AnalyticsAerolog::collectScreenView);
}

TEST(RemoteConfigOffAPhone, AnswersTheDefaultsOrTheFailureAndIsReadyAtOnce) {
    ScriptedDevice::Current().kind = PlatformKind::Desktop;
    EXPECT_EQ(RemoteConfig::GetInt("coins", 5), 5);
    EXPECT_THROW(RemoteConfig::GetInt("coins", 5, /*throwOnNotFound=*/true), std::out_of_range);
    bool updated = false;
    // No game exists here to step frames, so the callback has to run inside the call itself.
    RemoteConfig::Update(Unowned([&updated] { updated = true; }));
    EXPECT_TRUE(updated);
    EXPECT_TRUE(RemoteConfig::IsUpdated());
}

TEST(RemoteConfigOnAPhone, ReadsTheFetchedValuesOnceTheyHaveArrived) {
    // Every value arrives as text and is converted on reading: "12" to a number, "True" with its
    // capital to a bool, and the JSON number 20 to the text "20" inside a dictionary.
    ScriptedPhone::Current().remoteValues->values = {{"coins", "12"}, {"gift", "True"}, {"prices", R"({"bib":20})"}};
    Game game({.isPhone = true});
    game.WaitForScene("MainMenu");
    bool updated = false;
    RemoteConfig::Update(Unowned([&updated] { updated = true; }));
    game.Step();
    EXPECT_TRUE(updated);
    EXPECT_EQ(RemoteConfig::GetInt("coins", 0), 12);
    EXPECT_TRUE(RemoteConfig::GetBool("gift", false));
    EXPECT_EQ(RemoteConfig::GetDictionary("prices", {}), (RemoteConfig::Dictionary{{"bib", "20"}}));
    EXPECT_EQ(RemoteConfig::GetString("missing", "none"), "none");
}

}  // namespace
}  // namespace nursery
