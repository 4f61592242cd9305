/*
 * Runs the loads of one configured bundle and holds what they deliver. The setters and OnNextLoad
 * work on the current loader, which PrepareLoader creates when there is none. The load methods go
 * through PrepareLoadAction, which hooks up OnBundleLoaded; that stores the bundle, tells the
 * eachLoad subscribers and drops the loader. What was set on a loader therefore ends with its
 * successful load, while eachLoad subscriptions last. TryShow ties loading and unloading to scene
 * changes.
 */
#include "framework/services/bundles/managed_bundle.h"

#include <algorithm>
#include <limits>

#include "framework/core/localization/localization_manager.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/settings/quv_settings.h"
#include "framework/services/bundles/bundle_cache.h"
#include "framework/services/bundles/bundles_manager.h"
#include "framework/services/bundles/main_manifest.h"

namespace nursery {

namespace {

using BundleManifestStateExtension::HasState;

/// The decimal digits of a folder's name, read as one number; 1 when there are none or they do not fit.
std::uint32_t VersionOfFolder(std::string_view folder) {
    std::uint64_t version = 0;
    bool hasDigits = false;
    for (const char c : folder) {
        if (c < '0' || c > '9') continue;
        version = version * 10 + static_cast<std::uint64_t>(c - '0');
        hasDigits = true;
        // Checked after each digit, so the 64-bit number cannot overflow. "v1.20" reads as 120,
        // "beta" as 1, and "5000000000" as 1 because it exceeds 4294967295.
        if (version > std::numeric_limits<std::uint32_t>::max()) return 1;
    }
    return hasDigits ? static_cast<std::uint32_t>(version) : 1;
}

bool UsesManifestHashes() {
    const auto& settings = BundlesManager::settings();
    return settings && HasState(settings->manifest_state, ManifestLogic::CheckHashVersion);
}

}  // namespace

float ManagedBundle::progress() const {
    // A loader in place takes precedence, so progress can be below 1 although an earlier bundle is
    // still loaded.
    if (_loader) return _loader->progress();
    return isLoaded() ? 1 : 0;
}

std::string ManagedBundle::name() const {
    // The part after the last slash. Without a slash, rfind gives npos, and npos + 1 wraps to 0,
    // which keeps the whole address. While a loader exists, the name follows its address, which
    // may be for another language than the loaded bundle.
    if (_loader) return _loader->bundle_url().substr(_loader->bundle_url().rfind('/') + 1);
    if (localized) return EnumName(LocalizationManager::GetLanguage()) + path.postfix;
    return path.postfix.substr(path.postfix.rfind('/') + 1);
}

LoadablePtr ManagedBundle::GetLoader() {
    PrepareLoader();
    return _loader;
}

// An empty url means the default address for a new loader and no change for an existing one. A
// given url moves the existing loader, whose hash must then be worked out again.
LoadAssetBundle& ManagedBundle::PrepareLoader(const std::string& url) {
    if (!_loader) {
        _loader = std::make_shared<LoadAssetBundle>(url.empty() ? ToString() : url);
        // _loader must be set by now: the manifest may answer inside InitHash, and SetHash comes
        // back through PrepareLoader, which would otherwise create loaders without end.
        InitHash();
    } else if (!url.empty()) {
        _loader->SetURL(url);
        InitHash();
    }
    if (_loader->allowed_attempts() != allowRestartAfterErrorAttemts)
        _loader->AllowRestartAfterError(allowRestartAfterErrorAttemts);
    return *_loader;
}

void ManagedBundle::InitHash() {
    if (UsesManifestHashes()) {
        // The hash arrives either within this call or when the manifest's download ends.
        MainManifest::GetManifest(Bind(this, [this](ManifestPtr manifest) { SetHash(manifest); }));
    } else {
        _loader->SetVersion(VersionNumber());
    }
}

std::uint32_t ManagedBundle::VersionNumber() const {
    if (IsGlobalVersionFolder()) return QuvSettings::settings().global_assets_version();
    return VersionOfFolder(versionFolder);
}

ManagedBundle& ManagedBundle::OnNextLoad(Completed callback) {
    Loader().OnComplete(std::move(callback));
    return *this;
}

ManagedBundle& ManagedBundle::UnsubscribeNextLoad(const Completed& callback) {
    // Uses the field and not Loader(), so that unsubscribing does not create a loader.
    if (_loader) _loader->RemoveOnComplete(callback);
    return *this;
}

ManagedBundle& ManagedBundle::OnEachLoad(Completed callback) {
    eachLoad += std::move(callback);
    return *this;
}

ManagedBundle& ManagedBundle::WaitNetworkReachable(bool wait) {
    Loader().SetWaitNetworkReachable(wait);
    return *this;
}

ManagedBundle& ManagedBundle::AllowUpdateApp(bool allow) {
    Loader().AllowUpdateApp(allow);
    return *this;
}

ManagedBundle& ManagedBundle::AllowRestartAfterError(bool allow) {
    Loader().AllowRestartAfterError(allow);
    return *this;
}

ManagedBundle& ManagedBundle::AllowRestartAfterError(int attempts) {
    Loader().AllowRestartAfterError(attempts);
    return *this;
}

ManagedBundle& ManagedBundle::SetHash(const Hash128& hash) {
    Loader().SetHash(hash);
    return *this;
}

ManagedBundle& ManagedBundle::SetTargetLang(Language language) {
    PrepareLoader(GetURL(language));
    return *this;
}

Hash128 ManagedBundle::GetHash() {
    return Loader().bundle_hash();
}

void ManagedBundle::SetHash(const ManifestPtr& manifest) {
    if (!manifest) return;
    // A bundle the manifest does not list keeps the hash its loader has. The lookup goes by
    // name(), hence by the loader's address.
    if (const auto hash = manifest->GetAssetBundleHash(name())) SetHash(*hash);
}

bool ManagedBundle::IsCached() {
    // Asking creates a loader when there is none; the overload with a language and hash asks the
    // cache directly and leaves the loader alone.
    const bool cached = Loader().IsCached();
    kAssetBundlesLog.Log("Cached {}", cached);
    return cached;
}

bool ManagedBundle::IsCached(Language language, const Hash128& hash) {
    const bool cached = BundleCache::IsVersionCached(GetURL(language), hash);
    kAssetBundlesLog.Log("Cached {}", cached);
    return cached;
}

std::string ManagedBundle::GetURL(Language language) const {
    // None stands for the current language in a localized bundle; for any other bundle the
    // language is ignored.
    if (localized && language == Language::None) language = LocalizationManager::GetLanguage();
    if (!localized) language = Language::None;
    const std::string version =
        IsGlobalVersionFolder() ? QuvSettings::settings().global_assets_version_folder() : versionFolder;
    return path.Path(language, PathInfo::GetPlatformFolderName(), version);
}

std::string ManagedBundle::ToString() const {
    return GetURL(Language::None);
}

bool ManagedBundle::PrepareLoadAction() {
    // Names are compared because a localized bundle may be loaded for one language while the
    // loader is set to another. On a match the waiting subscribers get the loaded bundle, and
    // false tells the caller to start nothing.
    if (_bundle && _bundle->name() == name()) {
        if (_loader && _loader->HasSubscribers()) _loader->CallLoadDoneEvent(_bundle);
        kAssetBundlesLog.Log("Already loaded bundle: {}", name());
        return false;
    }
    const Completed own = Bind(this, &ManagedBundle::OnBundleLoaded);
    // Removing before adding keeps a single subscription when a load is requested repeatedly. A
    // second call of OnBundleLoaded with the same content would unload the bundle the first had
    // just stored.
    Loader().RemoveOnComplete(own);
    Loader().OnComplete(own);
    return true;
}

void ManagedBundle::DropFailedLoader() {
    if (!_bundle && _loader && _loader->isDone()) Dispose();
}

ManagedBundle& ManagedBundle::LoadForNextScene() {
    // Comes before PrepareLoadAction, which would otherwise take up the finished, failed loader
    // again.
    DropFailedLoader();
    kAssetBundlesLog.Log("State: {}", _loader && _loader->isDone());
    if (PrepareLoadAction()) {
        kAssetBundlesLog.Log("Init load for next scene bundle: {}", name());
        _loader->LoadForNextScene();
    }
    return *this;
}

ManagedBundle& ManagedBundle::LoadAsync() {
    if (PrepareLoadAction()) {
        kAssetBundlesLog.Log("Init Async load bundle: {}", name());
        _loader->LoadAsync();
    }
    return *this;
}

ManagedBundle& ManagedBundle::LoadOnZeroScene() {
    if (PrepareLoadAction()) {
        kAssetBundlesLog.Log("Init Zero scene load bundle: {}", name());
        _loader->LoadOnZeroScene();
    }
    return *this;
}

void ManagedBundle::OnBundleLoaded(BundlePtr content) {
    // A failure keeps both the bundle loaded earlier and the loader; DropFailedLoader recognises
    // the failure by a finished loader with no bundle.
    if (!content) return kAssetBundlesLog.Log("OnBundleLoaded is Null");
    if (_bundle) _bundle->Unload(true);
    // Stored before eachLoad runs, so its subscribers already find the bundle through isLoaded and
    // TryLoadAsset.
    _bundle = std::move(content);
    eachLoad.Invoke(_bundle);
    _loader.reset();
    kAssetBundlesLog.Log("Loaded in memory {}", _bundle->name());
}

void ManagedBundle::Unload(bool unloadAllLoadedObjects) {
    if (!_bundle) return;
    kAssetBundlesLog.Log("Unload from memory {}", _bundle->name());
    // Only logged: the unload still goes ahead, and the assets need another load.
    if (dependentAllScenes) {
        kAssetBundlesLog.Error(
            "{} is dependent all scenes but you call unload Bundle. You must Load again for use Assets from Bundle",
            _bundle->name());
    }
    _bundle->Unload(unloadAllLoadedObjects);
    _bundle.reset();
}

void ManagedBundle::AbortLoad() {
    if (_loader) _loader->Dispose();
    _loader.reset();
}

void ManagedBundle::Dispose() {
    AbortLoad();
    Unload(false);
}

void ManagedBundle::InitDependentLogic() {
    if (dependentAllScenes) {
        LoadForNextScene();
        return;
    }
    if (dependentScenesArray.empty()) return;
    // The offer acts on scene changes, so the scene already being entered is checked by hand
    // below. shared_from_this requires that a shared_ptr owns this object.
    SceneLoaderBase::AddOffer(shared_from_this());
    if (IsDependentScene(SceneLoaderBase::GetTargetSceneName())) LoadForNextScene();
}

bool ManagedBundle::IsNeedPrepareLoad() {
    // A bundle that all scenes need is already requested by InitDependentLogic.
    if (dependentAllScenes || !awakePrepare || _bundle) return false;
    // A bundle that stays in memory, or has no scenes of its own, is worth loading early. One that
    // is unloaded outside its scenes gains only a filled cache, so it is skipped when already
    // cached.
    if (!unloadOnOtherScenes || dependentScenesArray.empty()) return true;
    return !IsCached();
}

bool ManagedBundle::IsDependentScene(const std::string& scene) const {
    return std::find(dependentScenesArray.begin(), dependentScenesArray.end(), scene) != dependentScenesArray.end();
}

SceneNames ManagedBundle::ScenesList() const {
    return {dependentScenesArray.begin(), dependentScenesArray.end()};
}

// Works purely through its side effects and replies Skipped in each case. For a bundle that needs
// only "Farm", going from "Menu" to "Farm" loads it; going back unloads it if unloadOnOtherScenes
// is set.
OfferReply ManagedBundle::TryShow(const std::string& current_scene, const std::string& target_scene) {
    kAssetBundlesLog.Log("Check '{}'bundle dependencies for scene {}", name(), target_scene);
    if (current_scene == target_scene) return OfferReply::Skipped;
    if (_bundle && unloadOnOtherScenes && !IsDependentScene(target_scene)) Unload(false);
    if (!_bundle && IsDependentScene(target_scene)) LoadForNextScene();
    return OfferReply::Skipped;
}

}  // namespace nursery
