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
    static constexpr float kPatience = 20;

    Loader() {
        Storage::Open(data.Path());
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

    LoadAssetBundle::Completed Receive() {
        return Unowned([this](BundlePtr content) {
            received = content;
            ++deliveries;
        });
    }

    TemporaryFolder data;
    HttpsServer server;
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
    for (const std::string& alternative : {std::string("http://127.0.0.1:1/"), server.Url("/")}) {
        BundlesManager::settings()->global_bundle_storage_alernativePath = alternative;
        const auto loader = std::make_shared<LoadAssetBundle>(url);
        loader->AllowRestartAfterError(0).OnComplete(Receive()).LoadAsync();
        const int before = deliveries;
        while (deliveries == before && Time::UnscaledNow() < kPatience) RunFrames();
        EXPECT_EQ(received != nullptr, alternative.starts_with("https")) << alternative;
    }
    EXPECT_EQ(server.RequestCount("/main/good.bundle"), 2);
    EXPECT_EQ(server.RequestCount("/good.bundle"), 1);
    EXPECT_TRUE(LoadAssetBundle::isUsingAlternativeServer);
}

TEST_F(Loader, ABundleThatFailedIsLoadedAgainForItsNewSubscriber) {
    server.Fail("/extra.bundle", 404);
    auto& bundles = BundlesManager::settings()->bundles;
    auto extra = std::make_shared<ManagedBundle>();
    extra->path = PathInfo::FromPostfix("extra.bundle", false);
    extra->versionFolder.clear();
    bundles.push_back(extra);
    const int index = BundlesManager::CountBundles() - 1;
    QuvSettings::settings().global_bundle_storage_path = server.Url("/");

    BundlesManager::LoadAsync(index, Receive());
    while (deliveries == 0 && Time::UnscaledNow() < kPatience) RunFrames();
    EXPECT_FALSE(received);
    server.Serve("/" + PathInfo::GetPlatformFolderName() + "/extra.bundle", bundle);
    BundlesManager::LoadForNextScene(index, Receive());
    SceneManager::Register({.name = "Plain"});
    SceneLoaderBase::SwitchToScene("Plain");
    while (deliveries == 1 && Time::UnscaledNow() < kPatience) RunFrames();
    EXPECT_TRUE(received);
    EXPECT_TRUE(extra->isLoaded());
}

}  // namespace
}  // namespace nursery
