/*
 * Keeps one manifest for the whole run, with its state and its running loader, in a single object
 * that the static methods share through Current(). GetManifest answers from that state, joins a
 * download under way or starts a new one. BufferManifest records the outcome ahead of the callers'
 * own callbacks. UpdateAvailableLanguagesList then turns the bundle names in the manifest into the
 * settings' list of languages.
 */
#include "framework/services/bundles/main_manifest.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/immortal.h"
#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "framework/core/localization/languages.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/settings/quv_settings.h"
#include "framework/core/utils/stamps.h"
#include "framework/services/bundles/bundles_manager.h"

namespace nursery {

namespace {

using BundleManifestStateExtension::HasState;

// The loader is set only while a download runs, and BufferManifest clears it. During a forced
// refresh the state is Empty while instance still holds the former manifest.
struct ManifestState {
    ManifestPtr instance;
    MainManifest::State state = MainManifest::State::Empty;
    std::shared_ptr<LoadManifestBundle> loader;
};

ManifestState& Current() {
    return Immortal<ManifestState>();
}

// Needs the settings to be present; GetManifest gets this far only after IsEnabledManifestLogic
// has found them.
const BundlesSettingsData& Settings() {
    return BundlesManager::settings().value();
}

bool IsRefreshDue(bool force_up_version) {
    // Offline the version must stay, even when forced: a new one means a new hash, under which no
    // cached manifest would be found.
    if (!Device::Current().IsOnline()) return false;
    if (force_up_version) return true;
    const int delay = Settings().update_manifest_delay;
    // Unforced, only the Empty state may refresh, so a manifest that was unloaded comes back under
    // the same version. A delay of 0 or less refreshes on the first fetch of a run.
    return Current().state == MainManifest::State::Empty &&
           (delay <= 0 || Utils::HasTimePassed(MainManifest::timeCheckManifestPref, delay));
}

/// The stored version is used as it stands, so that the cached manifest is found again; only a refresh moves it on,
/// round from 1 to 15.
int TakeCacheVersion(bool force_up_version) {
    int version = std::max(Preferences::GetInt(MainManifest::lastManifestCachePref, 0), 0);
    if (!IsRefreshDue(force_up_version)) return version;
    // A stored 0 gives 1, 7 gives 8, and 15 gives 15 % 15 + 1 = 1.
    version = version % MainManifest::kCacheVersions + 1;
    Preferences::SetInt(MainManifest::lastManifestCachePref, version);
    if (Settings().update_manifest_delay > 0) Utils::SetCurrentTimeToPref(MainManifest::timeCheckManifestPref);
    return version;
}

/// The language whose name, in any letter case, comes before the postfix.
std::optional<Language> LanguageOfBundle(std::string_view name, std::string_view postfix) {
    // The name must be longer than the postfix, so the stem is not empty: with the postfix "_snd",
    // "french_snd" leaves "french", while "_snd" alone is refused.
    if (name.size() <= postfix.size() || !name.ends_with(postfix)) return std::nullopt;
    const std::string_view stem = name.substr(0, name.size() - postfix.size());
    const auto language = ParseEnum<Language>(stem);
    // Comparing the parsed language's name with the stem refuses text that ParseEnum might accept
    // in some form other than the name itself.
    if (!language || *language == Language::None || !EqualsIgnoringCase(EnumName(*language), stem)) return std::nullopt;
    return language;
}

}  // namespace

void MainManifest::CallResult::Call() const {
    result_call(Current().instance);
}

MainManifest::State MainManifest::GetState() {
    return Current().state;
}

ManifestPtr MainManifest::instance() {
    return Current().instance;
}

Hash128 MainManifest::HashOf(int cacheVersion) {
    // The added 1 keeps cache version 0 from making the product zero. With a global version of 20,
    // cache version 0 gives 20 and cache version 3 gives 80.
    const auto times = static_cast<std::uint32_t>(cacheVersion + 1);
    return Hash128::FromVersion(QuvSettings::settings().global_assets_version() * times);
}

// The callback may run before this returns; a null result means it already has. Forcing skips the
// stored answer, but a download already running is joined as it is, without a new version.
LoadablePtr MainManifest::GetManifest(LoadManifestBundle::Completed result_call, bool force_up_version) {
    if (result_call.IsEmpty()) throw std::invalid_argument("resul_call");
    auto& current = Current();
    if (!force_up_version && (current.state == State::Loaded || current.state == State::NotFound)) {
        result_call(current.instance);
        return nullptr;
    }
    if (current.loader) {
        current.loader->OnComplete(std::move(result_call));
        return current.loader;
    }
    if (!IsEnabledManifestLogic()) {
        current.state = State::NotFound;
        result_call(nullptr);
        return nullptr;
    }
    // Must come before the state is set to Empty, because IsRefreshDue reads the old state to tell
    // a first fetch from a reload after Unload.
    const int cacheVersion = TakeCacheVersion(force_up_version);
    current.state = State::Empty;
    auto loader = std::make_shared<LoadManifestBundle>();
    // BufferManifest subscribes first, so the state and instance are current when the caller's
    // callback reads them, as LocalizationBundles::InitLanguage does with GetState.
    loader->OnComplete(BufferManifest).OnComplete(std::move(result_call));
    loader->SetHash(HashOf(cacheVersion));
    loader->AllowUpdateApp(false).AllowRestartAfterError(0).SetWaitNetworkReachable(Settings().wait_network_for_sounds);
    // Stored before the load starts: should the load finish at once, BufferManifest clears this
    // field, and a later assignment would put the finished loader back.
    current.loader = loader;
    loader->LoadOnZeroScene();
    return loader;
}

void MainManifest::Unload() {
    Current().instance = nullptr;
    Current().state = State::Unloaded;
}

bool MainManifest::IsEnabledManifestLogic() {
    const auto& settings = BundlesManager::settings();
    return QuvSettings::AllowedAssetBundles() && settings &&
           !HasState(settings->manifest_state, ManifestLogic::Disabled);
}

void MainManifest::BufferManifest(ManifestPtr manifest) {
    auto& current = Current();
    // NotFound is remembered like Loaded, so later unforced calls get null at once and start no
    // new download.
    current.state = manifest ? State::Loaded : State::NotFound;
    current.instance = std::move(manifest);
    current.loader = nullptr;
}

std::optional<std::vector<Language>> MainManifest::GetAvailableInManifes(
    const ManifestPtr& manifest, std::vector<std::string>* not_localized_result) {
    if (!manifest) {
        kAssetBundlesLog.Warning(
            "Main Asset Bundle Manifest are not found and added available languages skipped.\nAsset Bundle with main "
            "Manifest must be placed: {}",
            LoadManifestBundle::GetMainManifestURL());
        return std::nullopt;
    }
    // Starts from a copy of the languages kept inside the game; the search below keeps a language
    // with both local and bundled sounds from being listed twice.
    std::vector<Language> languages = QuvSettings::settings().localized_local_storage;
    const std::string& postfix = BundlesManager::GetBundle(BundlesManager::localizedBundle).path.postfix;
    for (const std::string& name : manifest->GetAllAssetBundles()) {
        const auto language = LanguageOfBundle(name, postfix);
        if (!language) {
            if (not_localized_result) not_localized_result->push_back(name);
        } else if (std::find(languages.begin(), languages.end(), *language) == languages.end()) {
            languages.push_back(*language);
        }
    }
    return languages;
}

void MainManifest::UpdateAvailableLanguagesList(ManifestPtr manifest) {
    const auto& settings = BundlesManager::settings();
    // Without a manifest, settings or the CheckLanguages flag, the list in the settings stays as
    // it is.
    if (!manifest || !settings || !HasState(settings->manifest_state, ManifestLogic::CheckLanguages)) return;
    if (auto languages = GetAvailableInManifes(manifest, nullptr)) {
        QuvSettings::settings().available_languages = std::move(*languages);
    }
}

}  // namespace nursery
