/*
 * Fetches the bundle that holds the main manifest, takes the manifest out and hands it, or null,
 * to this class's own subscribers. The base loader's completion event leads into OnBundleLoadDone,
 * which invokes _onManifest and clears it. A bundle that did not come and one without a manifest
 * look the same to a subscriber: both give null.
 */
#include "framework/services/bundles/load_manifest_bundle.h"

#include "framework/core/logging/quv_debug.h"
#include "framework/core/timing/next_frame_call.h"
#include "framework/services/bundles/bundles_manager.h"

namespace nursery {

LoadManifestBundle::LoadManifestBundle(std::string manifest_url) : LoadAssetBundle(std::move(manifest_url)) {
    AllowUpdateApp(false);
    AllowRestartAfterError(0);
    // The subscriber lives in this loader, which outlives every delivery.
    LoadAssetBundle::OnComplete(Unowned([this](const BundlePtr& content) { OnBundleLoadDone(content); }));
}

std::string LoadManifestBundle::GetMainManifestURL() {
    const std::string platform = PathInfo::GetPlatformFolderName();
    // A copy, so the platform name replaces the postfix here without changing the language
    // bundle's own path.
    PathInfo manifest = BundlesManager::GetBundle(BundlesManager::localizedBundle).path;
    manifest.postfix = platform;
    return manifest.Path(Language::None);
}

LoadManifestBundle& LoadManifestBundle::OnComplete(Completed callback) {
    _onManifest += std::move(callback);
    return *this;
}

void LoadManifestBundle::OnBundleLoadDone(const BundlePtr& content) {
    std::shared_ptr<BundleManifest> manifest;
    if (content) {
        manifest = std::make_shared<BundleManifest>();
        if (!content->TryLoadAsset(AssetBundle::kManifestAsset, *manifest)) {
            kAssetBundlesLog.Error("The bundle {} holds no {}", content->name(), AssetBundle::kManifestAsset);
            manifest.reset();
        }
        // Unloading waits for the next frame, so the bundle is still open while the subscribers
        // below run.
        NextFrameCall::Add(Unowned([content] { content->Unload(false); }));
    }
    _onManifest.InvokeAndClear(manifest);
}

}  // namespace nursery
