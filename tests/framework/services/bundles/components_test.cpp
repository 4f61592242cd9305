/*
 * Tests the components that show bundle contents in a scene, first with bundles switched off and
 * then with the shared bundle downloaded from a local HTTPS server. ServedBundle opens a temporary
 * data folder, points the settings at the server and packs a small archive. A test serves that
 * archive, calls LoadAsync on the shared bundle and runs frames until it is loaded.
 */
#include <functional>

#include "engine/storage/storage.h"
#include "engine/storage/temporary_folder.h"
#include "framework/core/settings/quv_settings.h"
#include "framework/core/utils/texture_2d_utils.h"
#include "framework/services/bundles/bundle_components.h"
#include "framework/services/bundles/bundles_manager.h"
#include "tests/support/frames.h"
#include "tests/support/https_server.h"
#include "tools/pack/bundle_packer.h"

namespace nursery {
namespace {

TEST(BundleComponents, RemoveThemselvesWhileBundlesAreOff) {
    SceneObject& object = NewScene().Create("Shown");
    object.Add<Image>();
    object.Add<BundleLoadingProgress>();
    object.Add<ImageFromBundle>().sprite_name = "Star";
    object.Add<UpdateAssetBundlesButton>();
    RunFrames();
    EXPECT_FALSE(object.Find<BundleBehaviour>());
    EXPECT_TRUE(object.Find<Image>());
}

/// The shared-sounds bundle, served with a picture in it.
class ServedBundle : public testing::Test {
protected:
    ServedBundle() {
        Storage::Open(data.Path());
        QuvSettings::settings().asset_bundle_storage_enabled = true;
        QuvSettings::settings().global_bundle_storage_path = server.Url("/");
        QuvSettings::settings().asset_bundle_request_timeout = 0;
        address = "/" + PathInfo::GetPlatformFolderName() + "/nonlanguage.locale";
    }

    static ManagedBundle& Shared() { return BundlesManager::GetBundle(BundlesManager::nonLocalizedBundle); }

    void RunUntil(const std::function<bool()>& condition) {
        constexpr int kPatience = 600;
        // Gives up silently after 600 frames, so callers have to check the outcome themselves.
        for (int frame = 0; !condition() && frame < kPatience; ++frame) RunFrames();
    }

    TemporaryFolder data;
    HttpsServer server;
    std::string address;
    Scene& scene = NewScene();
    const std::string picture = Texture2DUtils::EncodeToPNG(Pixels(4, 2, Color32{255, 0, 0, 255}));
    // Must stay declared after picture, since members are initialised in that order. The padding
    // adds 65536 bytes to what has to be downloaded.
    const std::string bundle =
        pack::PackArchive({{"pictures/Star.png", picture}, {"padding.bin", std::string(1 << 16, 'p')}});
};

TEST_F(ServedBundle, ItsProgressIsShownAsAFillAndAPercentageThatIsBlankAtTheEnd) {
    server.Serve(address, bundle);
    SceneObject& object = scene.Create("Progress");
    // The object is inactive while it is put together, so the component becomes active with its
    // bundle, fill and text already set.
    object.SetActive(false);
    Image& fill = object.Add<Image>();
    fill.fillAmount = 0;
    Text& percent = object.AddChild("Percent").Add<Text>();
    auto& progress = object.Add<BundleLoadingProgress>();
    progress.bundle = BundlesManager::nonLocalizedBundle;
    progress.progress = &fill;
    progress.percent = &percent;
    object.SetActive(true);
    RunFrames();
    EXPECT_EQ(percent.text, "") << "nothing is shown before the download starts";

    Shared().LoadAsync();
    std::vector<std::string> shown;
    RunUntil([&] {
        // Only changes are recorded, so a text that stays for many frames is listed once.
        if (shown.empty() || shown.back() != percent.text) shown.push_back(percent.text);
        return Shared().isLoaded();
    });
    // The bundle can be loaded before the component has had a frame to show it.
    RunFrames(2);
    EXPECT_EQ(percent.text, " ");
    EXPECT_EQ(fill.fillAmount, 1);
    // The whole text must match: nothing before the start, a number with a percent sign during it,
    // or the single space at the end.
    for (const std::string& text : shown) EXPECT_THAT(text, testing::MatchesRegex("|[0-9]+%| ")) << text;
}

TEST_F(ServedBundle, APictureComesFromItOnceItIsLoaded) {
    server.Serve(address, bundle);
    SceneObject& object = scene.Create("Picture");
    Image& image = object.Add<Image>();
    auto& fromBundle = object.Add<ImageFromBundle>();
    // Written in lower case although the entry is "Star.png", as assets are found in any case.
    fromBundle.sprite_name = "star";
    fromBundle.bundle = BundlesManager::nonLocalizedBundle;
    EXPECT_FALSE(image.sprite);

    Shared().LoadAsync();
    RunUntil([] { return Shared().isLoaded(); });
    // The component found nothing while the bundle was not loaded, so it is asked to look again.
    fromBundle.Refresh();
    ASSERT_TRUE(image.sprite);
    EXPECT_EQ(Shared().progress(), 1);
}

}  // namespace
}  // namespace nursery
