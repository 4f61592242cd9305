/*
 * Runs the whole game with bundles from the server of the BundleServer fixture. One test reloads
 * it with a button and tells by the request counts what was fetched again and what came from the
 * cache; the other adds a bundle to the settings before the start and waits for it to load by
 * itself.
 */
#include "framework/core/localization/localization_manager.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/services/bundles/bundle_components.h"
#include "framework/services/bundles/main_manifest.h"
#include "tests/framework/services/bundles/bundle_server.h"
#include "tests/harness/game.h"

namespace nursery {
namespace {

using Reload = BundleServer;

// Looks at the loading flag as well as the name, because during a reload the menu can be the
// current scene before the transition is over.
void WaitForMenu(Game& game) {
    game.WaitUntil(
        [] { return !SceneLoaderBase::IsLoadingLevel() && SceneLoaderBase::GetCurrentSceneName() == "MainMenu"; },
        "the menu");
}

TEST_F(Reload, TheButtonFetchesANewManifestOnceAndTheBundlesComeAgainFromTheCache) {
    Game game;
    WaitForMenu(game);
    const std::string manifest = Address(Platform());
    EXPECT_EQ(server.RequestCount(manifest), 1);

    auto& button = SceneManager::Active().Create("Reload").Add<UpdateAssetBundlesButton>();
    button.OnPointerClick({});
    // Comes in the same frame as the first click and must not cause another fetch: the manifest
    // count goes from 1 to 2, not to 3.
    button.OnPointerClick({});
    // The reload has to be seen to begin first, or the wait for the menu could end at once on the
    // one still standing.
    game.WaitUntil([] { return SceneLoaderBase::IsLoadingLevel(); }, "the reload");
    WaitForMenu(game);
    EXPECT_EQ(server.RequestCount(manifest), 2);
    EXPECT_EQ(MainManifest::GetState(), MainManifest::State::Loaded);
    EXPECT_EQ(server.RequestCount(Address(kLanguageBundle)), 1);
    EXPECT_TRUE(BundlesManager::GetBundle(BundlesManager::nonLocalizedBundle).isLoaded());
    EXPECT_EQ(LocalizationManager::GetSound(kVoice)->Bytes(), tone);
}

TEST_F(Reload, ABundleThatAsksForItIsLoadedInTheBackgroundOnceTheStartIsOver) {
    auto extra = std::make_shared<ManagedBundle>();
    extra->path = PathInfo::FromPostfix("extra.bundle", false);
    extra->awakePrepare = true;
    // Has to be in the list before the Game is built, so that the start finds it there.
    BundlesManager::settings()->bundles.push_back(extra);
    server.Serve(Address("extra.bundle"), pack::PackArchive({{"note.txt", "later"}}));

    Game game;
    WaitForMenu(game);
    game.WaitUntil([&] { return extra->isLoaded(); }, "the extra bundle");
    std::string note;
    EXPECT_TRUE(extra->TryLoadAsset("note", note));
    EXPECT_EQ(note, "later");
}

}  // namespace
}  // namespace nursery
