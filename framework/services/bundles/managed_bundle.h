#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/events/safe_event.h"
#include "framework/core/localization/language.h"
#include "framework/core/offers/i_scene_offer.h"
#include "framework/core/settings/path_info.h"
#include "framework/services/bundles/load_asset_bundle.h"

namespace nursery {

/// One configured content bundle: where it lies, which version is wanted, what is loaded, and which scenes need it.
/// As a scene offer it loads itself before a scene that needs it, and unloads itself after, if told to.
class ManagedBundle final : public Object, public ISceneOffer, public std::enable_shared_from_this<ManagedBundle> {
public:
    using Completed = LoadAssetBundle::Completed;

    /// The value of `versionFolder` that stands for the settings' global version folder.
    static constexpr char globalVersionFolder[] = "gvf";

    // Set by the settings.
    PathInfo path;
    /// Empty for none, "gvf" for the global one; any other text is the folder, and its digits the version number.
    std::string versionFolder = globalVersionFolder;
    int allowRestartAfterErrorAttemts = LoadAssetBundle::kDefaultAttempts;
    std::vector<std::string> dependentScenesArray;
    bool dependentAllScenes = false;
    /// One bundle for each language, whose name is part of the address.
    bool localized = false;
    /// Loaded in the background once the start-up scene has gone.
    bool awakePrepare = false;
    bool unloadOnOtherScenes = false;

    bool isLoaded() const { return _bundle != nullptr; }
    const BundlePtr& loadedBundle() const { return _bundle; }
    float progress() const;
    bool isAllowedRestartAfterError() const { return allowRestartAfterErrorAttemts != 0; }
    bool isInfinityAttemptsRestartAfterError() const {
        return allowRestartAfterErrorAttemts == LoadAssetBundle::kUnlimitedAttempts;
    }
    std::string name() const;

    LoadablePtr GetLoader();
    LoadAssetBundle& PrepareLoader(const std::string& url = {});

    ManagedBundle& OnNextLoad(Completed callback);
    [[deprecated("use OnNextLoad")]] ManagedBundle& OnComplete(Completed callback) { return OnNextLoad(callback); }
    ManagedBundle& UnsubscribeNextLoad(const Completed& callback);
    [[deprecated("use UnsubscribeNextLoad")]] ManagedBundle& Unsubscripted(const Completed& callback) {
        return UnsubscribeNextLoad(callback);
    }
    ManagedBundle& OnEachLoad(Completed callback);
    ManagedBundle& WaitNetworkReachable(bool wait);
    ManagedBundle& AllowUpdateApp(bool allow);
    ManagedBundle& AllowRestartAfterError(bool allow);
    ManagedBundle& AllowRestartAfterError(int attempts);
    ManagedBundle& SetHash(const Hash128& hash);
    ManagedBundle& SetTargetLang(Language language);

    Hash128 GetHash();
    void SetHash(const ManifestPtr& manifest);
    bool IsCached();
    bool IsCached(Language language, const Hash128& hash);
    std::string GetURL(Language language = Language::None) const;
    std::string ToString() const;
    bool IsGlobalVersionFolder() const { return versionFolder == globalVersionFolder; }

    /// A finished loader without content failed; the next load gets a fresh one.
    void DropFailedLoader();
    ManagedBundle& LoadForNextScene();
    ManagedBundle& LoadAsync();
    ManagedBundle& LoadOnZeroScene();
    void Unload(bool unloadAllLoadedObjects);
    void AbortLoad();
    void Dispose();

    template <class T>
    bool TryLoadAsset(std::string_view asset, T& result) const {
        if (_bundle && _bundle->TryLoadAsset(asset, result)) return true;
        result = T();
        return false;
    }

    void InitDependentLogic();
    bool IsNeedPrepareLoad();

    bool IsEmpty() override { return dependentAllScenes || dependentScenesArray.empty(); }
    bool IsValid() override { return true; }
    int priority() const override { return kOfferPriority; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    bool CanBeShown(const std::string&, const std::string&) override { return false; }
    SceneNames ScenesList() const override;
    std::string OfferScene() const override { return name(); }
    bool type() const override { return false; }

    /// Bundles are the same when their paths are.
    bool operator==(const ManagedBundle& other) const { return path == other.path; }

private:
    static constexpr int kOfferPriority = 500;

    LoadAssetBundle& Loader() { return PrepareLoader(); }
    void InitHash();
    std::uint32_t VersionNumber() const;
    bool PrepareLoadAction();
    void OnBundleLoaded(BundlePtr content);
    bool IsDependentScene(const std::string& scene) const;

    BundlePtr _bundle;
    std::shared_ptr<LoadAssetBundle> _loader;
    SafeEvent<BundlePtr> eachLoad;
};

}  // namespace nursery
