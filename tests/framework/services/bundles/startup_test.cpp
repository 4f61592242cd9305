#include "engine/audio/audio.h"
#include "engine/storage/storage.h"
#include "framework/core/localization/languages.h"
#include "framework/core/localization/localization_manager.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/services/audio/audio_controller.h"
#include "framework/services/bundles/bundle_cache.h"
#include "framework/services/bundles/localization_bundles.h"
#include "tests/framework/services/bundles/bundle_server.h"
#include "tests/harness/game.h"

namespace nursery {
namespace {

using Startup = BundleServer;

void WaitForMenu(Game& game) {
    game.WaitUntil([] { return SceneLoaderBase::GetCurrentSceneName() == "MainMenu"; }, "the menu");
}

std::string VoiceBytes() {
    const AudioClipPtr voice = LocalizationManager::GetSound(BundleServer::kVoice);
    return voice ? std::string(voice->Bytes()) : "";
}

/// Fails the run of an earlier start, which goes on in a process of its own.
void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "Not so: %s\n", what);
    _exit(1);
}

TEST_F(Startup, TheGameSpeaksDownloadedVoicesChangesLanguageAndStartsAgainFromItsCache) {
    const TemporaryFolder data;
    const auto firstStart = [&] {
        Game game({.boot = {.dataFolder = data.Path()}});
        WaitForMenu(game);
        Require(dynamic_cast<LocalizationBundles*>(LocalizationManager::storage()), "the sounds come from bundles");
        Require(VoiceBytes() == tone, "the voice is the served one");
        AudioController::PlayVoice(kVoice);
        game.WaitForSound(kVoice);

        Languages::SetLanguage(Language::Russian);
        game.WaitUntil([] { return LocalizationManager::storage()->IsLanguageReady(); }, "Russian");
        Require(Languages::GetLanguage() == Language::Russian, "Russian is spoken");
        Require(VoiceBytes() == ShippedVoice("Russian"), "the Russian voice came");
        game.Wait(0.1f);
        _exit(0);
    };
    EXPECT_EXIT(firstStart(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(server.RequestCount(Address("russian.locale")), 1);

    server.Stop();
    Game game({.boot = {.dataFolder = data.Path()}});
    WaitForMenu(game);
    EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
    EXPECT_EQ(VoiceBytes(), ShippedVoice("Russian"));
    EXPECT_TRUE(LocalizationManager::GetSound("Button - Click"));
    EXPECT_TRUE(
        BundleCache::IsVersionCached(server.Url(Address("russian.locale")), pack::HashOf(Bundle("russian.locale"))));
}

}  // namespace
}  // namespace nursery
