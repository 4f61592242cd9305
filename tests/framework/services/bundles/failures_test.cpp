/*
 * Starts the whole game against a bundle server that fails in a given way and checks where the
 * game ends up. For the parameterised cases that is the menu, in English but without the voices of
 * the broken bundle. A Breakage holds a failure as data: breakIt prepares the server, logged lists
 * the texts to expect and mostRequests limits the attempts. Two further tests cover a phone whose
 * version has gone from the server, and a certificate that is not known.
 */
#include <functional>

#include "engine/storage/storage.h"
#include "framework/core/localization/localization_manager.h"
#include "framework/core/messages/warning_panel.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/services/bundles/bundle_cache.h"
#include "tests/framework/services/bundles/bundle_server.h"
#include "tests/harness/game.h"
#include "tests/support/expected_log.h"

namespace nursery {
namespace {

namespace fs = std::filesystem;
using Delivery = HttpsServer::Delivery;

/// One way for the language bundle to fail, and what the log must say of it.
struct Breakage {
    const char* name;
    // Receives the fixture itself, so a case can change settings as well as what the server sends.
    std::function<void(BundleServer& stage, const std::string& path)> breakIt;
    std::vector<std::string> logged;
    /// Without a retry on the desktop after the first failure, this is the most there may be.
    int mostRequests = 2;
};

void PrintTo(const Breakage& breakage, std::ostream* out) {
    *out << breakage.name;
}

/// The start of the bundle alone: the end of a zip holds its directory.
std::string Truncated(const std::string& bundle) {
    // Half a bundle lacks that directory, so it cannot be opened even though it arrives as a
    // complete reply.
    return bundle.substr(0, bundle.size() / 2);
}

// Searches the folder at any depth and also looks right beside it, because an entry such as "../x"
// unpacked at the top of the folder would land there.
bool HoldsFileNamed(const fs::path& folder, const std::string& name) {
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
        if (file.path().filename() == name) return true;
    }
    return fs::exists(folder.parent_path() / name);
}

/// The menu's voices and music, which are all missing.
struct MissingSounds {
    ExpectedLog sound{"not found!"};
    ExpectedLog queue{"No sound was found for a queue!"};
};

class LanguageBundleFailure : public BundleServer, public testing::WithParamInterface<Breakage> {};

TEST_P(LanguageBundleFailure, EndsInTheMainLanguageWithoutItsVoices) {
    const Breakage& breakage = GetParam();
    const std::string path = Address(kLanguageBundle);
    // The server has to be broken before the game exists, since the game asks for its bundles as
    // it starts.
    breakage.breakIt(*this, path);
    std::vector<std::unique_ptr<ExpectedLog>> logged;
    logged.reserve(breakage.logged.size());
    for (const std::string& text : breakage.logged) logged.push_back(std::make_unique<ExpectedLog>(text));
    const MissingSounds missing;

    // Declared after the expectations, so it is destroyed before them and they still stand while
    // it shuts down.
    Game game;
    game.WaitUntil([] { return SceneLoaderBase::GetCurrentSceneName() == "MainMenu"; }, "the menu");
    EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
    // The button's text above does not depend on the bundle, but this voice does, and no other
    // source may stand in for it.
    EXPECT_FALSE(LocalizationManager::GetSound(kVoice));
    // The click comes with the shared sounds, whose bundle is still served whole.
    EXPECT_TRUE(LocalizationManager::GetSound("Button - Click"));
    const int requests = server.RequestCount(path);
    EXPECT_GE(requests, 1);
    EXPECT_LE(requests, breakage.mostRequests);

    // Ten more seconds would reveal a late retry, as the count must not move. Nothing of the
    // failed bundle may stay in the cache either.
    game.Wait(10);
    EXPECT_EQ(server.RequestCount(path), requests) << "it gave up for good";
    EXPECT_FALSE(fs::exists(BundleCache::Folder() / kLanguageBundle));
    // The file that the "EntryOutside" case tries to place; in the other cases nothing of that
    // name is sent.
    EXPECT_FALSE(HoldsFileNamed(Storage::DataFolder(), "x"));
}

INSTANTIATE_TEST_SUITE_P(
    Bundles, LanguageBundleFailure,
    testing::Values(
        Breakage{"NotFound", [](auto& stage, auto& path) { stage.server.Fail(path, 404); }, {}, 1},
        Breakage{"ServerError",
                 [](auto& stage, auto& path) { stage.server.Fail(path, 500); },
                 {"Load error: HTTP 500|Code:500. URL: https://127.0.0.1"}},
        Breakage{"RedirectedToPlainHttp",
                 [](auto& stage, auto& path) { stage.server.Redirect(path, "http://127.0.0.1:1" + path); },
                 {"Load error: "}},
        Breakage{"Cut",
                 [](auto& stage, auto& path) {
                     // The reply breaks off here, so the download itself fails, unlike in
                     // "Damaged", where it succeeds and only opening the bundle fails.
                     stage.server.Serve(path, stage.Bundle(BundleServer::kLanguageBundle), Delivery::CutHalfway);
                 },
                 {"Load error: "}},
        Breakage{"Stalled",
                 [](auto& stage, auto& path) {
                     // The connection stays open without sending more, and the fixture's limit of
                     // one second ends it.
                     stage.server.Serve(path, stage.Bundle(BundleServer::kLanguageBundle), Delivery::StalledHalfway);
                 },
                 {"Load error: "}},
        Breakage{"StalledWithoutTimeLimit",
                 [](auto& stage, auto& path) {
                     // With the limit set to 0 a stalled download must still end, and it is logged
                     // as a timeout. As no restart is allowed either, one request is the most
                     // there may be.
                     QuvSettings::settings().asset_bundle_request_timeout = 0;
                     BundlesManager::GetBundle(BundlesManager::localizedBundle).allowRestartAfterErrorAttemts = 0;
                     stage.server.Serve(path, stage.Bundle(BundleServer::kLanguageBundle), Delivery::StalledHalfway);
                 },
                 {"Load error: Timeout. URL: "},
                 1},
        Breakage{"Damaged",
                 [](auto& stage, auto& path) {
                     // The reply is complete and has code 200, so the log names the null bundle
                     // and, separately, the damage.
                     stage.server.Serve(path, Truncated(stage.Bundle(BundleServer::kLanguageBundle)));
                 },
                 {"Load error: Bundle is Null|Code:200", "is damaged"}},
        Breakage{"EntryOutside",
                 [](auto& stage, auto& path) {
                     // The voice in this archive is sound, but the entry beside it refuses the
                     // whole bundle, so the voice must be missing in the game as well.
                     stage.server.Serve(path, pack::PackArchive({{"../x", "out"}, {"hp-135.ogg", stage.tone}}));
                 },
                 {"Load error: Bundle is Null|Code:200", "the entry \"../x\" points outside the archive"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BundleServer, OnAPhoneAVersionThatTheServerNoLongerHasAsksForAnUpdate) {
    // The 3 has to match kVersion, which the fixture puts into the settings.
    const std::string phone = "/" + PathInfo::GetPlatformFolderName(RuntimePlatform::Android) + "/3/";
    // The manifest is packed under the name of the platform the tests run on and served here under
    // the one for Android. The language bundle is left out on purpose, so the request for it finds
    // nothing.
    server.Serve(phone + PathInfo::GetPlatformFolderName(RuntimePlatform::Android), Bundle(Platform()));
    server.Serve(phone + "nonlanguage.locale", Bundle("nonlanguage.locale"));
    Game game({.isPhone = true});
    game.Wait(5);
    EXPECT_TRUE(WarningPanel::IsShown());
    EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), zero_scene) << "only a newer game can go on";
    // One request each: the missing bundle is not tried again, and the shared one arrives the
    // first time.
    EXPECT_EQ(server.RequestCount(phone + kLanguageBundle), 1);
    EXPECT_EQ(server.RequestCount(phone + "nonlanguage.locale"), 1);
}

class UntrustedServer : public BundleServer {
protected:
    // The base constructor has already set the limit to one second, so it can only be raised here,
    // in the body.
    UntrustedServer() : BundleServer(HttpsServer::Certificate::Unknown) {
        // The refusal comes with the handshake, which on a busy machine can take longer than the one second the
        // other cases use to see a stall; it would then be logged as a timeout instead.
        QuvSettings::settings().asset_bundle_request_timeout = kHandshakeSeconds;
    }

    static constexpr int kHandshakeSeconds = 20;
};

TEST_F(UntrustedServer, IsNeverBelievedAndTheGameGoesOnWithoutSounds) {
    const ExpectedLog refused("Load error: SSL peer certificate");
    Game game;
    game.WaitUntil([] { return SceneLoaderBase::GetCurrentSceneName() == "MainMenu"; }, "the menu");
    EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
    EXPECT_FALSE(LocalizationManager::GetSound(kVoice));
    // Not even the folder exists, because no bundle was accepted from this server.
    EXPECT_FALSE(fs::exists(BundleCache::Folder()));
}

}  // namespace
}  // namespace nursery
