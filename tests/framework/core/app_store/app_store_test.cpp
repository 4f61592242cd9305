/*
 * Exercises store lookups from request to cache file against a local HTTPS server, and the page
 * parsers directly on built strings. Refresh turns the callback into a plain return value by
 * running the game until the answer arrives. Expected error messages are declared through
 * ExpectedLog before the call that logs them.
 */
#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "framework/core/app_store/account_info.h"
#include "framework/core/app_store/application_info_loader.h"
#include "framework/core/settings/const_settings.h"
#include "framework/core/settings/quv_settings.h"
#include "tests/framework/core/interface_stage.h"
#include "tests/support/https_server.h"

namespace nursery {

namespace {

using Info = std::optional<ApplicationInfo>;

class AppStore : public InterfaceStage {
protected:
    void SetUp() override {
        Start();
        QuvSettings::settings().ios_lookup_url = server.Url("/");
    }

    Info Refresh(bool force) {
        // The outer optional tells whether an answer has come and the inner one whether it holds
        // any info, so a failed lookup ends the wait too.
        std::optional<Info> answer;
        // The callback writes to a local through a reference, so this function must not return
        // before it has run.
        ApplicationInfo::UpdateCurrent(Unowned([&answer](const Info& info) { answer.emplace(info); }), force);
        game->WaitUntil([&answer] { return answer.has_value(); }, "the store's answer");
        return *answer;
    }

    static constexpr const char* kLookup = "/us/lookup";
    HttpsServer server;
};

TEST_F(AppStore, RefreshesShareARequestAndAreKeptForTwoDays) {
    server.Serve(kLookup, R"({"results":[{"trackId":123456,"bundleId":")" + Utils::GetApplicationBundle() + "\"}]}");
    // Starts a request with nobody listening. The next refresh joins it and the third uses the
    // kept result, which is why the server counts one request.
    ApplicationInfo::UpdateCurrent(nullptr, false);
    EXPECT_EQ(Refresh(false).value().trackId, "123456");
    EXPECT_TRUE(Refresh(false));
    EXPECT_EQ(server.RequestCount(kLookup), 1);
    EXPECT_EQ(ConstSettings::GetApplicationAlias(RuntimePlatform::IPhonePlayer), "123456");
    // The result is also written to a file, and the numeric trackId is read back as a string.
    EXPECT_EQ(ApplicationInfo::FromJson(*ReadFile(Storage::TemporaryCacheFolder() / "AppStoreInfo.json")).trackId,
              "123456");

    // Three days is past the two-day limit, so even a refresh that is not forced asks the server
    // again.
    ScriptedDevice::Current().launchTime += std::chrono::days(3);
    EXPECT_TRUE(Refresh(false));
    EXPECT_EQ(server.RequestCount(kLookup), 2);
}

TEST_F(AppStore, EveryBadAnswerIsReportedAndTheNextRefreshStillRuns) {
    // In turn: no data, JSON that breaks off, a result that is not an object, and an empty list.
    // Each body is paired with the text its log entry must contain.
    const std::pair<const char*, const char*> cases[] = {{"", "Application info loaded empty data"},
                                                         {"{\"results\":", "AppiOSLookup"},
                                                         {"{\"results\":[7]}", "AppiOSLookup"},
                                                         {"{\"results\":[]}", "AppiOSLookup is empty"}};
    for (const auto& [body, message] : cases) {
        const ExpectedLog log(message);
        server.Serve(kLookup, body);
        // Forced, so that a kept result cannot answer in place of the server.
        EXPECT_FALSE(Refresh(true));
    }
    QuvSettings::settings().ios_lookup_url.clear();
    const ExpectedLog log("Load Application Page error:");
    EXPECT_FALSE(Refresh(true));
}

// As a damaged or hostile answer may be: refused or read, without overflowing the stack.
TEST_F(AppStore, ADeeplyNestedAnswerIsReadInPlace) {
    constexpr std::size_t kDepth = 100'000;
    const std::string nested = std::string(kDepth, '[') + std::string(kDepth, ']');
    const ExpectedLog log("AppiOSLookup");
    // Here the nesting stands where a result object should be, so the answer is refused. Below it
    // sits in one field of a good object, and only that field comes out empty.
    EXPECT_FALSE(ApplicationInfoLoader::ParseiOSPage(R"({"results":)" + nested + "}"));
    const Info read = ApplicationInfoLoader::ParseiOSPage(R"({"results":[{"trackId":7,"artistId":)" + nested + "}]}");
    EXPECT_EQ(read.value().trackId, "7");
    EXPECT_EQ(read->artistId, "");
}

TEST_F(AppStore, ADamagedCacheIsLogged) {
    // A false result means that the file was written; the test is pointless without the damaged
    // file.
    ASSERT_FALSE(WriteFileSafely(Storage::TemporaryCacheFolder() / "AppStoreInfo.json", "{oops"));
    const ExpectedLog log("Read AppStore Info from Cache");
    EXPECT_FALSE(ApplicationInfo::GetCurrent());
}

TEST_F(AppStore, AnAndroidPageIsReadWhereverItIsCutOff) {
    std::string description;
    // Each letter takes two bytes, 240 in all, so the expected cut at 190 bytes falls between
    // letters, after 95 of them.
    for (int i = 0; i < 120; ++i) description += "я";
    // The second image is the one taken as the artwork, so a page that stops before it is refused,
    // as the end of this test shows.
    const std::string icons = R"(<img src="logo"><img src="icon=w240">)";
    const std::string page =
        icons + R"(<h1 itemprop="name"><span>Nursery</span><a href="/store/apps/dev?id=7">)" +
        R"(<i data-screenshot-item-index="0" srcset="shot 2x"><meta itemprop="description" content=")" + description +
        R"("><p>Current Version</p><b>1.4.2</b>)";
    const auto parse = [](std::string_view text) {
        return ApplicationInfoLoader(RuntimePlatform::Android, nullptr).ParseAndroidPage(text);
    };
    const ApplicationInfo app = parse(page).value();
    EXPECT_EQ((std::vector{app.artworkUrl100, app.trackName, app.artistId, app.imageURL(), app.version}),
              (std::vector<std::string>{"icon=w240", "Nursery", "store/apps/dev?id=7", "shot", "1.4.2"}));
    EXPECT_EQ(app.description, description.substr(0, 190) + "...");

    // The cuts fall inside tags, attributes and two-byte letters, and each must still give a
    // result.
    for (std::size_t length = icons.size(); length < page.size(); ++length) EXPECT_TRUE(parse(page.substr(0, length)));
    EXPECT_FALSE(parse("<img src=\"logo"));
    // The refused page is kept in a file, byte for byte.
    EXPECT_EQ(ReadFile(Storage::TemporaryCacheFolder() / "LastPageAdContent.data"), "<img src=\"logo");
}

TEST(AccountPage, OnlyItsMiddleIsSearched) {
    const auto link = [](const std::string& id) { return "<a href=\"/store/apps/details?id=" + id + "\">"; };
    // Puts the first link at the very start, outside the searched part, with the second about
    // 190,000 characters in. That one is found only when 20,000 more characters follow, since the
    // page's tail is left out as well.
    const std::string head = link("advert") + std::string(190000, ' ');
    EXPECT_EQ(AccountInfo::ParseAndroidPage(head + link("ours") + std::string(20000, ' ')), "ours");
    EXPECT_FALSE(AccountInfo::ParseAndroidPage(head + link("ours")));
    EXPECT_FALSE(AccountInfo::ParseiOSPage("short"));
}

}  // namespace

}  // namespace nursery
