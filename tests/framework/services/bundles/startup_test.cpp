/*
 * Starts the whole game on bundles from a local server and follows the voices from the first
 * download, through a change of language, to a second start with no server. Other tests damage a
 * cached bundle, let the Russian one fail or change back before its clips are in, and check that
 * the language and the voice still agree. The last one watches the language button during a
 * download. Where the cache matters, the game gets a temporary data folder that the test can fill
 * or keep between starts.
 */
#include "engine/audio/audio.h"
#include "engine/platform/scripted_device.h"
#include "engine/storage/storage.h"
#include "framework/core/language_ui/lang_button.h"
#include "framework/core/localization/languages.h"
#include "framework/core/localization/localization_manager.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/services/audio/audio_controller.h"
#include "framework/services/bundles/bundle_cache.h"
#include "framework/services/bundles/bundle_components.h"
#include "framework/services/bundles/localization_bundles.h"
#include "tests/framework/services/bundles/bundle_server.h"
#include "tests/harness/game.h"
#include "tests/support/expected_log.h"

namespace nursery {
namespace {

using Startup = BundleServer;

void WaitForMenu(Game& game) {
    game.WaitUntil([] { return SceneLoaderBase::GetCurrentSceneName() == "MainMenu"; }, "the menu");
}

// Empty when there is no clip, so a missing voice fails the comparison instead of dereferencing a
// null pointer.
std::string VoiceBytes() {
    const AudioClipPtr voice = LocalizationManager::GetSound(BundleServer::kVoice);
    return voice ? std::string(voice->Bytes()) : "";
}

/// Fails the run of an earlier start, which goes on in a process of its own.
void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "Not so: %s\n", what);
    // A failed expectation in the child process would not reach the results of the parent, so the
    // outcome travels as the exit code, 1 against the 0 that EXPECT_EXIT waits for.
    _exit(1);
}

TEST_F(Startup, TheGameSpeaksDownloadedVoicesChangesLanguageAndStartsAgainFromItsCache) {
    const TemporaryFolder data;
    // Runs in the child process of EXPECT_EXIT, so none of its state in memory reaches the second
    // start. Only the data folder is handed on.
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
        // Ends the process without running destructors, so whatever the second start is to find
        // must already be in the data folder.
        _exit(0);
    };
    EXPECT_EXIT(firstStart(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(server.RequestCount(Address("russian.locale")), 1);

    server.Stop();
    Game game({.boot = {.dataFolder = data.Path()}});
    // With the server stopped and the device offline, the language and its voice can only come
    // from what the first start left behind.
    ScriptedDevice::Current().isOnline = false;
    WaitForMenu(game);
    EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
    EXPECT_EQ(VoiceBytes(), ShippedVoice("Russian"));
    EXPECT_TRUE(LocalizationManager::GetSound("Button - Click"));
    EXPECT_TRUE(
        BundleCache::IsVersionCached(server.Url(Address("russian.locale")), pack::HashOf(Bundle("russian.locale"))));
}

TEST_F(Startup, ADamagedBundleInTheCacheIsDownloadedAgain) {
    const TemporaryFolder data;
    // Follows the layout of the cache: the bundle's name, then the hash of its content. The hash
    // must be that of the served bundle, or the game would not look at the damaged file at all.
    const auto cached =
        data.Path() / "cache/Bundles" / kLanguageBundle / pack::HashOf(Bundle(kLanguageBundle)).ToString();
    // The result is true on failure, so the test stops here if the damaged file could not be
    // written.
    ASSERT_FALSE(WriteFileSafely(cached, "damaged"));
    const ExpectedLog evicted("is damaged (");

    Game game({.boot = {.dataFolder = data.Path()}});
    WaitForMenu(game);
    EXPECT_EQ(VoiceBytes(), tone);
    EXPECT_EQ(ReadFile(cached), Bundle(kLanguageBundle));
    // A count of 0 would mean that the cached file had been accepted as it was.
    EXPECT_EQ(server.RequestCount(Address(kLanguageBundle)), 1);
}

// The cast to a reference throws if the sounds do not come from bundles, so call it only when a
// game is running on them.
LocalizationBundles& Storage() {
    return dynamic_cast<LocalizationBundles&>(*LocalizationManager::storage());
}

TEST_F(Startup, AFailedLanguageChangeKeepsTheLanguageThatIsHereAndMayBeAskedAgain) {
    server.Fail(Address("russian.locale"), 404);
    Game game;
    WaitForMenu(game);
    std::vector<Language> targets;
    Storage().OnTargetChanged() += Unowned([&targets](Language target) { targets.push_back(target); });

    Languages::SetLanguage(Language::Russian);
    // Two changes of target are expected: to Russian when it is asked for, and back to English
    // when the 404 has come.
    game.WaitUntil([&] { return targets.size() == 2; }, "the way back");
    EXPECT_THAT(targets, testing::ElementsAre(Language::Russian, Language::English));
    EXPECT_TRUE(Storage().IsLanguageReady());
    EXPECT_EQ(VoiceBytes(), tone);

    // Takes the place of the failure set for this address, so the same request can now succeed.
    server.Serve(Address("russian.locale"), Bundle("russian.locale"));
    Languages::SetLanguage(Language::Russian);
    game.WaitUntil([] { return Storage().IsLanguageReady(); }, "Russian");
    EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
    EXPECT_EQ(VoiceBytes(), ShippedVoice("Russian"));
}

TEST_F(Startup, TheClipsOfALanguageThatIsNoLongerWantedAreDropped) {
    Game game;
    WaitForMenu(game);
    bool isBack = false;
    BundlesManager::GetBundle(BundlesManager::localizedBundle).OnEachLoad(Unowned([&isBack](BundlePtr) {
        // The child changes its mind before the Russian clips are in.
        isBack = true;
        Languages::SetLanguage(Language::English);
    }));
    Languages::SetLanguage(Language::Russian);
    game.WaitUntil([&] { return isBack; }, "the Russian bundle");
    // Gives the Russian clips time to arrive late. Checked at once, English could still be in
    // place only because they had not come yet.
    game.Wait(1);
    EXPECT_EQ(Languages::GetLanguage(), Language::English);
    EXPECT_TRUE(Storage().IsLanguageReady());
    EXPECT_EQ(VoiceBytes(), tone);
}

// A plain texture of 3 by 2 pixels; the tests tell the flags apart by the sprite's name, which is
// the language.
Sprite Flag(const char* language) {
    return Sprite::FromTexture(std::make_shared<Texture>(Pixels(3, 2, Color32{200, 0, 0, 255})), kPixelsPerUnit,
                               language);
}

TEST_F(Startup, ALanguageButtonIsGreyWithTheNewFlagWhileThatLanguageDownloads) {
    Game game;
    WaitForMenu(game);
    SceneObject& button = SceneManager::Active().Create("Language");
    // Kept off while it is put together, so that the components have their flags and their
    // progress image when they are switched on.
    button.SetActive(false);
    Image& face = button.Add<Image>();
    button.Add<LangButton>().lang_array = {Flag("English"), Flag("Russian")};
    Image& flag = button.AddChild("Flag").Add<Image>();
    auto& progress = button.Add<LanguageBundleProgress>();
    progress.progress = &flag;
    button.SetActive(true);
    game.Step();
    EXPECT_FALSE(flag.IsEnabled());

    Languages::SetLanguage(Language::Russian);
    // No frame runs after SetLanguage(), so the grey face and the new flag have to be set within
    // that call.
    EXPECT_EQ(face.color, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(flag.IsEnabled());
    EXPECT_EQ(flag.sprite.Name(), "Russian");
    // The flag loses its sprite when the download is over, and a sprite without a name is the sign
    // of it.
    game.WaitUntil([&] { return flag.sprite.Name().empty(); }, "the end of the download");
    EXPECT_EQ(face.color, (Color{1, 1, 1, 1}));
    EXPECT_FALSE(flag.IsEnabled());
    EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
}

}  // namespace
}  // namespace nursery
