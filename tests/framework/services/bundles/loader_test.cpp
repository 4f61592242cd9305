/*
 * Drives asset bundle loaders and scene transitions frame by frame against an HTTPS server on
 * loopback, whose files the tests serve, stall or fail. The fixture opens the storage in a
 * temporary folder and points the bundle settings at the server before it builds a scene.
 * Receive() gives a loader a callback that keeps the content and counts the deliveries. The tests
 * run frames until that count or the current scene shows the outcome, then check the content and
 * how many requests the server saw.
 */
#include "engine/storage/storage.h"
#include "engine/storage/temporary_folder.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/settings/quv_settings.h"
#include "framework/services/bundles/bundle_cache.h"
#include "framework/services/bundles/bundles_manager.h"
#include "tests/support/expected_log.h"
#include "tests/support/frames.h"
#include "tests/support/https_server.h"
#include "tools/pack/bundle_packer.h"

namespace nursery {
namespace {

/// Loaders driven frame by frame, outside the game, against a server on loopback.
class Loader : public testing::Test {
protected:
    // In seconds. SwitchTo() divides it by the frame length to limit its frames, while the loops
    // that compare it with Time::UnscaledNow() stop at an absolute time, not after a span of their
    // own.
    static constexpr float kPatience = 20;

    // Where the server must hold the bundle of AddBundle(). The storage path is the root of the
    // server and the version folder is empty, so only the platform folder stands before the file
    // name.
    static inline const std::string kExtra = "/" + PathInfo::GetPlatformFolderName() + "/extra.bundle";

    Loader() {
        Storage::Open(data.Path());
        SceneManager::Register({.name = "Plain"});
        SceneManager::Register({.name = "Other"});
        QuvSettings::settings().asset_bundle_storage_enabled = true;
        QuvSettings::settings().global_bundle_storage_path = server.Url("/");
        QuvSettings::settings().asset_bundle_request_timeout = 1;
        NewScene();
        server.Serve("/good.bundle", bundle);
    }

    /// Runs frames until the callback has been called, or the patience is spent.
    static void RunUntil(const bool& called) {
        for (int frame = 0; !called && frame < kPatience / kTestFrame; ++frame) RunFrames();
    }

    /// A project bundle at the platform folder, without a version folder, that fails until it is served.
    static std::shared_ptr<ManagedBundle> AddBundle() {
        auto extra = std::make_shared<ManagedBundle>();
        extra->path = PathInfo::FromPostfix("extra.bundle", false);
        extra->versionFolder.clear();
        // Goes in last, so its index is CountBundles() - 1. The list and the test share the
        // bundle, which lets the test go on setting it up afterwards.
        BundlesManager::settings()->bundles.push_back(extra);
        return extra;
    }

    // Asks for the scene and returns once it is current and no loading is under way. The name
    // alone would not do when the scene is switched to itself, because it matches before the
    // transition is over. Running out of frames fails the test but does not stop it.
    static void SwitchTo(const std::string& scene) {
        SceneLoaderBase::SwitchToScene(scene);
        for (int frame = 0; frame < kPatience / kTestFrame; ++frame) {
            RunFrames();
            if (!SceneLoaderBase::IsLoadingLevel() && SceneLoaderBase::GetCurrentSceneName() == scene) return;
        }
        ADD_FAILURE() << "no way to " << scene;
    }

    // A failed load is delivered too, as a null, so the count rises either way and `received`
    // holds the latest answer only.
    LoadAssetBundle::Completed Receive() {
        return Unowned([this](BundlePtr content) {
            received = content;
            ++deliveries;
        });
    }

    TemporaryFolder data;
    HttpsServer server;
    // One text asset, which is read back as "note", without its extension.
    const std::string bundle = pack::PackArchive({{"note.txt", "served"}});
    BundlePtr received;
    int deliveries = 0;
};

TEST_F(Loader, ARestartAtAnotherAddressDeliversOnlyTheNewOne) {
    server.Serve("/slow.bundle", bundle, HttpsServer::Delivery::StalledHalfway);
    const auto loader = std::make_shared<LoadAssetBundle>(server.Url("/slow.bundle"));
    loader->OnComplete(Receive()).LoadAsync();
    RunFrames(5);
    loader->SetURL(server.Url("/good.bundle")).LoadAsync();
    bool done = false;
    while (!done && Time::UnscaledNow() < kPatience) {
        RunFrames();
        done = loader->isDone();
    }
    // Outlasts the request timeout of one second, so that a late answer from the stalled address
    // would show up as a second delivery.
    RunSeconds(3);
    EXPECT_EQ(deliveries, 1);
    std::string note;
    ASSERT_TRUE(received);
    EXPECT_TRUE(received->TryLoadAsset("note", note));
    EXPECT_EQ(note, "served");
}

TEST_F(Loader, MovesToAnAlternativeServerOnlyOverHttps) {
    const ExpectedLog failed("Load error: HTTP 500");
    const ExpectedLog moved("Change server from: ");
    server.Fail("/main/good.bundle", 500);
    QuvSettings::settings().global_bundle_storage_path = server.Url("/main/");
    const std::string url = server.Url("/main/good.bundle");
    // The plain address goes first because isUsingAlternativeServer belongs to the class and not
    // to one loader: the move to the secure address sets it for good reason only in the second
    // pass.
    for (const std::string& alternative : {std::string("http://127.0.0.1:1/"), server.Url("/")}) {
        BundlesManager::settings()->global_bundle_storage_alernativePath = alternative;
        const auto loader = std::make_shared<LoadAssetBundle>(url);
        // With no restarts each pass asks the main address once, which makes the two requests
        // expected at the end.
        loader->AllowRestartAfterError(0).OnComplete(Receive()).LoadAsync();
        // Deliveries add up over the passes, so the loop waits for one more than there were.
        // Reading the count after LoadAsync() relies on the callback coming in a later frame.
        const int before = deliveries;
        while (deliveries == before && Time::UnscaledNow() < kPatience) RunFrames();
        EXPECT_EQ(received != nullptr, alternative.starts_with("https")) << alternative;
    }
    EXPECT_EQ(server.RequestCount("/main/good.bundle"), 2);
    EXPECT_EQ(server.RequestCount("/good.bundle"), 1);
    EXPECT_TRUE(LoadAssetBundle::isUsingAlternativeServer);
}

TEST_F(Loader, ABundleThatFailedIsLoadedAgainForItsNewSubscriber) {
    const auto extra = AddBundle();
    const int index = BundlesManager::CountBundles() - 1;

    // Nothing is served at kExtra yet, so this subscriber gets a null and the count becomes 1. The
    // second one must get the content of a fresh load, not the remembered failure, and brings the
    // count to 2.
    BundlesManager::LoadAsync(index, Receive());
    while (deliveries == 0 && Time::UnscaledNow() < kPatience) RunFrames();
    EXPECT_FALSE(received);
    server.Serve(kExtra, bundle);
    BundlesManager::LoadForNextScene(index, Receive());
    SceneLoaderBase::SwitchToScene("Plain");
    while (deliveries == 1 && Time::UnscaledNow() < kPatience) RunFrames();
    EXPECT_TRUE(received);
    EXPECT_TRUE(extra->isLoaded());
}

TEST_F(Loader, ABundleOfSomeScenesComesBeforeThemAndGoesAfterThem) {
    server.Serve(kExtra, bundle);
    const auto extra = AddBundle();
    extra->dependentScenesArray = {"Plain"};
    extra->unloadOnOtherScenes = true;
    // Called after the scene list and the unload flag are filled in. It must not load the bundle
    // by itself: the transition to a listed scene does that.
    extra->InitDependentLogic();
    EXPECT_FALSE(extra->isLoaded());

    SwitchTo("Plain");
    EXPECT_TRUE(extra->isLoaded()) << "the transition waited for it";
    SwitchTo("Plain");
    EXPECT_TRUE(extra->isLoaded());
    SwitchTo("Other");
    EXPECT_FALSE(extra->isLoaded());
    SwitchTo("Plain");
    EXPECT_TRUE(extra->isLoaded());
    EXPECT_EQ(server.RequestCount(kExtra), 1) << "the second time it came from the cache";
}

}  // namespace
}  // namespace nursery
