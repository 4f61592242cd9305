/*
 * Holds the process-wide list of content bundles and drives their loading. The settings are read
 * when the state is first touched; without them the list is empty. StaticAwake requests the
 * manifest with PrepareLoaders as the callback; that subscribes to scene unloading, and
 * ZeroSceneUnload then begins the PrepareNext chain. The developer menu's button instead fetches
 * the manifest again, reloads the bundles that are loaded and switches to the current scene anew.
 */
#include "framework/services/bundles/bundles_manager.h"

#include <stdexcept>

#include "engine/content/resources.h"
#include "engine/core/immortal.h"
#include "engine/scene/scene_manager.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/settings/quv_settings.h"
#include "framework/core/startup/awake_static.h"
#include "framework/core/ui/canvas_constructor.h"
#include "framework/core/utils/settings_assets.h"
#include "framework/services/bundles/main_manifest.h"

namespace nursery {

namespace {

constexpr char kSettingsResource[] = "AssetBundlesSettings";
/// Where the file that the resource would be made from lies in the game's sources.
constexpr char kSettingsAssetPath[] = "content/resources/AssetBundlesSettings.json";

struct ManagerState {
    std::optional<BundlesSettingsData> settings = BundlesManager::Init();
    int prepareNowIndex = 0;
};

ManagerState& State() {
    return Immortal<ManagerState>();
}

// Without settings this gives one shared empty list, so callers can loop and count without testing
// for them first.
std::vector<std::shared_ptr<ManagedBundle>>& Bundles() {
    static std::vector<std::shared_ptr<ManagedBundle>> none;
    auto& settings = BundlesManager::settings();
    return settings ? settings->bundles : none;
}

}  // namespace

std::optional<BundlesSettingsData>& BundlesManager::settings() {
    return State().settings;
}

int& BundlesManager::prepareNowIndex() {
    return State().prepareNowIndex;
}

std::optional<BundlesSettingsData> BundlesManager::Init() {
    if (!QuvSettings::AllowedAssetBundles()) return std::nullopt;
    const auto file = Resources::Load(kSettingsResource);
    auto data = file ? BundlesSettingsData::Parse(*file)
                     : std::move(*Utils::CreateScriptableAsset<BundlesSettingsData>(kSettingsAssetPath));
    kAssetBundlesLog.SetEnabled(data.debug_mode);
    return data;
}

void BundlesManager::StaticAwake() {
    AwakeStatic::Done();
    if (!QuvSettings::AllowedAssetBundles() || !settings()) return;
    MainManifest::GetManifest(PrepareLoaders);
}

ManagedBundle& BundlesManager::GetBundle(int index) {
    auto& bundles = Bundles();
    // The sign is tested before the cast, since -1 as std::size_t would be a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= bundles.size())
        throw std::out_of_range("No content bundle " + std::to_string(index));
    return *bundles[static_cast<std::size_t>(index)];
}

ManagedBundle* BundlesManager::GetBundle(std::string_view postfix) {
    for (const auto& bundle : Bundles()) {
        if (bundle->path.postfix == postfix) return bundle.get();
    }
    return nullptr;
}

int BundlesManager::CountBundles() {
    return static_cast<int>(Bundles().size());
}

void BundlesManager::LoadForNextScene(int bundleIndex, ManagedBundle::Completed completed) {
    ManagedBundle& bundle = GetBundle(bundleIndex);
    // A failed loader would be replaced after the subscription, which would then never be called.
    bundle.DropFailedLoader();
    bundle.OnNextLoad(std::move(completed)).LoadForNextScene();
}

void BundlesManager::LoadAsync(int bundleIndex, ManagedBundle::Completed completed) {
    GetBundle(bundleIndex).OnNextLoad(std::move(completed)).LoadAsync();
}

void BundlesManager::UpdateAndReloadAllBundles() {
    MainManifest::GetManifest(MainManifest::UpdateAvailableLanguagesList, true);
    // The cast picks the overload that takes the manifest, so a null one leaves the loaded bundles
    // and the scene alone.
    MainManifest::GetManifest(static_cast<void (*)(ManifestPtr)>(ReloadAllBundlesAndScene));
}

void BundlesManager::ReloadAllBundlesAndScene(ManifestPtr manifest) {
    if (manifest) ReloadAllBundlesAndScene();
}

void BundlesManager::ReloadAllBundlesAndScene() {
    for (const auto& bundle : Bundles()) {
        if (!bundle->isLoaded()) continue;
        const bool allScenes = bundle->dependentAllScenes;
        // The flag is off only during Unload and gets its value back before the reload starts, so
        // the setting outlives the reload.
        bundle->dependentAllScenes = false;
        bundle->Unload(false);
        bundle->dependentAllScenes = allScenes;
        bundle->LoadForNextScene();
    }
    SceneLoaderBase::SwitchToScene(SceneLoaderBase::GetCurrentSceneName());
}

void BundlesManager::PrepareLoaders(ManifestPtr /*manifest*/) {
    for (const auto& bundle : Bundles()) bundle->InitDependentLogic();
    SceneManager::OnUnloaded() += ZeroSceneUnload;
}

void BundlesManager::ZeroSceneUnload(const std::string& scene) {
    if (scene != zero_scene) return;
    // Unsubscribing makes this a one-time step: a later unload of the same scene does not start
    // another chain.
    SceneManager::OnUnloaded() -= ZeroSceneUnload;
    PrepareNext();
}

// Starts at most one load per call and passes itself as the callback, so the bundles come one
// after another. If only the first and last of three ask for it, the first call loads 0, its
// completion skips 1 and loads 2, and the next completion finds the index at 3 and stops. The
// argument goes unread, so a null bundle moves the chain on too.
void BundlesManager::PrepareNext(BundlePtr /*ignored*/) {
    auto& bundles = Bundles();
    while (static_cast<std::size_t>(prepareNowIndex()) < bundles.size()) {
        // The index moves on before the load starts, so a completion that comes at once already
        // looks at the next bundle.
        ManagedBundle& bundle = *bundles[static_cast<std::size_t>(prepareNowIndex()++)];
        if (!bundle.IsNeedPrepareLoad()) continue;
        bundle.OnNextLoad(PrepareNext).LoadAsync();
        return;
    }
}

void BundlesManager::AddReloadBundlesToHiddenMenu(RectTransform& row) {
    if (!settings()) return;
    CanvasConstructor::AddButton(row, "Update bundles", UpdateAndReloadAllBundles);
}

}  // namespace nursery
