#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/rect_transform.h"
#include "framework/services/bundles/bundles_settings_data.h"
#include "framework/services/bundles/managed_bundle.h"

namespace nursery {

/// The configured content bundles, and their start-up: once the start-up scene has gone, the bundles that ask for it
/// are loaded in the background one after another. All of it does nothing while bundle storage is off.
class BundlesManager {
public:
    /// The language sounds and the shared sounds.
    static constexpr int localizedBundle = 0;
    static constexpr int nonLocalizedBundle = 1;

    /// Read at first use; nothing while bundle storage is off.
    static std::optional<BundlesSettingsData>& settings();
    static int& prepareNowIndex();
    static std::optional<BundlesSettingsData> Init();

    /// Start-up hook.
    static void StaticAwake();

    /// Throws for an index outside the list.
    static ManagedBundle& GetBundle(int index);
    /// The first whose postfix is exactly this; null if none is.
    static ManagedBundle* GetBundle(std::string_view postfix);
    static int CountBundles();

    static void LoadForNextScene(int bundleIndex, ManagedBundle::Completed completed);
    static void LoadAsync(int bundleIndex, ManagedBundle::Completed completed);

    /// Fetches a new manifest, then loads every loaded bundle again and the current scene.
    static void UpdateAndReloadAllBundles();
    static void ReloadAllBundlesAndScene();
    static void ReloadAllBundlesAndScene(ManifestPtr manifest);

    static void PrepareLoaders(ManifestPtr manifest);
    static void ZeroSceneUnload(const std::string& scene);
    static void PrepareNext(BundlePtr ignored = nullptr);

    /// The developer menu's "Update bundles".
    static void AddReloadBundlesToHiddenMenu(RectTransform& row);
};

}  // namespace nursery
