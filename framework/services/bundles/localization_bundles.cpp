/*
 * Brings the sounds of the language bundle and the shared bundle into the storage's sound maps.
 * The constructor asks for the manifest; its arrival queues the shared bundle and chooses the
 * first language. Each delivered bundle passes through LoadAudioAsync, which reads the clips a
 * frame later and gives them to BufferClips. target_lang is the language that is wanted and
 * loaded_lang the one that is here; a language counts as ready when the two agree.
 */
#include "framework/services/bundles/localization_bundles.h"

#include "engine/core/event.h"
#include "framework/core/loadables/loadable_async_operation.h"
#include "framework/core/localization/languages.h"
#include "framework/core/localization/localization_manager.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/settings/quv_settings.h"
#include "framework/core/startup/awake_static.h"
#include "framework/core/timing/next_frame_call.h"
#include "framework/services/bundles/bundles_manager.h"
#include "framework/services/bundles/main_manifest.h"

namespace nursery {

namespace {

ManagedBundle& LanguageBundle() {
    return BundlesManager::GetBundle(BundlesManager::localizedBundle);
}

ManagedBundle& SharedBundle() {
    return BundlesManager::GetBundle(BundlesManager::nonLocalizedBundle);
}

bool WaitsForNetwork() {
    return BundlesManager::settings() && BundlesManager::settings()->wait_network_for_sounds;
}

bool IsDebugMode() {
    return BundlesManager::settings() && BundlesManager::settings()->debug_mode;
}

/// The clips of a bundle, ready in the frame after it was asked, so that a transition can wait for them.
struct ClipsRequest {
    std::vector<AudioClipPtr> clips;
    bool done = false;
    Event<> OnCompleted;

    bool IsDone() const { return done; }
    float Progress() const { return done ? 1 : 0; }
};

}  // namespace

/// One bundle's clips on their way into the storage, for the language that was the target when they came.
class LocalizationBundles::LoadAudioAsync {
public:
    LoadAudioAsync(bool localized, LocalizationBundles& handler, Language language)
        : _localized(localized), _handler(&handler), _language(language) {}

    void Load(const BundlePtr& content) {
        auto request = std::make_shared<ClipsRequest>();
        NextFrameCall::Add(Unowned([request, content] {
            request->clips = content->LoadAllClips();
            request->done = true;
            request->OnCompleted.Raise();
        }));
        // The job is captured by value because callers make it as a temporary, gone long before
        // the clips are read. Subscribing in this frame comes ahead of the Raise in the next.
        LoadableExtensions::OnComplete(request,
                                       Unowned([job = *this](ClipsRequest* finished) { job.OnComplete(finished); }))
            ->LoadForNextScene();
    }

    void OnComplete(ClipsRequest* finished) const {
        if (_handler)
            _handler->BufferClips(finished ? finished->clips : std::vector<AudioClipPtr>(), _localized, _language);
    }

private:
    bool _localized;
    Ref<LocalizationBundles> _handler;
    Language _language;
};

LocalizationBundles::LocalizationBundles() {
    // The callback can run inside this constructor, since GetManifest answers at once when its
    // state is settled or the manifest logic is off.
    MainManifest::GetManifest(Bind(this, &LocalizationBundles::InitMainManifest));
}

void LocalizationBundles::InitMainManifest(ManifestPtr manifest) {
    SharedBundle()
        .OnEachLoad(Bind(this, &LocalizationBundles::InitNonLanguage))
        .WaitNetworkReachable(WaitsForNetwork())
        .LoadOnZeroScene();
    // The list is brought up to date before the first language is chosen; a null manifest leaves
    // it as it was.
    MainManifest::UpdateAvailableLanguagesList(manifest);
    InitLanguage(Languages::GetOverrideLanguage(Languages::DetectLanguage(false)));
}

void LocalizationBundles::SetTarget(Language language) {
    target_lang = language;
    _onTargetChanged.Invoke(language);
}

void LocalizationBundles::InitLanguage(Language required_lang) {
    if (required_lang == target_lang) return;
    // Drops the loader of the language wanted before, together with its subscribers, so
    // PrepareLoader below starts with a new one.
    if (target_lang != Language::None) LanguageBundle().AbortLoad();
    const Language main = Languages::GetMainLanguage();
    const bool isManifestLoaded = MainManifest::GetState() == MainManifest::State::Loaded;
    if (isManifestLoaded && !Languages::IsAvailable(required_lang)) {
        // A language the manifest rules out falls back to the loaded one, or else to the main one.
        // With French loaded, a request for an unavailable German sets the target back to French
        // and downloads nothing; with nothing loaded, the main language is fetched instead.
        if (loaded_lang != Language::None) return SetTarget(loaded_lang);
        if (required_lang == main) {
            return kLocalizationLog.Error("Initialization language are skipped because {} bundles not found.",
                                          EnumName(required_lang));
        }
        required_lang = main;
    }
    SetTarget(required_lang);
    // Reached when the player's choice returns to the loaded language while another was on its
    // way: its sounds are still in the map, so the abort above was all that was needed.
    if (target_lang == loaded_lang) return;
    // Without a manifest, a language other than the main one may not exist at all, so its failure
    // should come back quickly as null and lead to the main language instead of to retries.
    const bool allowRestart = isManifestLoaded || target_lang == main;
    ManagedBundle& bundle = LanguageBundle();
    // The address is given explicitly because PrepareLoader would otherwise build a new loader's
    // address from LocalizationManager's language, not from target_lang.
    bundle.PrepareLoader(bundle.GetURL(target_lang));
    bundle.OnNextLoad(Bind(this, [this](BundlePtr content) { InitLanguage(std::move(content)); }))
        .AllowRestartAfterError(allowRestart)
        .AllowUpdateApp(allowRestart)
        .WaitNetworkReachable(WaitsForNetwork())
        .LoadOnZeroScene();
}

void LocalizationBundles::InitLanguage(BundlePtr loaded_bundle) {
    if (loaded_bundle) return LoadAudioAsync(true, *this, target_lang).Load(loaded_bundle);
    if (IsDebugMode()) kLocalizationLog.Warning("InitLanguage failure - AssetBundle is null!");
    // The language that was asked for cannot come; the one that is here stays, and may be asked for again.
    if (loaded_lang != Language::None) return SetTarget(loaded_lang);
    const Language main = Languages::GetMainLanguage();
    // The chain of fallbacks ends here: resetting the target and asking for the main language
    // again would repeat the same failed load.
    if (target_lang == main) return SetReadyLanguage(main, false);
    // With None as the target, InitLanguage skips AbortLoad, so the loader that is just delivering
    // this null is given the main language's address and not disposed of in the middle of its
    // callback.
    target_lang = Language::None;
    InitLanguage(main);
}

void LocalizationBundles::InitNonLanguage(BundlePtr loaded_bundle) {
    if (!loaded_bundle) return kLocalizationLog.Error("InitNonLanguage failure - AssetBundle is null!");
    LoadAudioAsync(false, *this, Language::None).Load(loaded_bundle);
}

void LocalizationBundles::BufferClips(const std::vector<AudioClipPtr>& clips, bool localized, Language language) {
    // Clips of a language that is no longer wanted must not pass for those of the one that is.
    if (localized && language != target_lang) return;
    SoundMap& map = localized ? language_sounds : nonlanguage_sounds;
    if (clips.empty()) {
        kLocalizationLog.Error("{} AssetBundle have no AudioClips", localized ? "Localized" : "Non-Localized");
    } else {
        // Old sounds go only when there are new ones to replace them; an empty list leaves the map
        // untouched.
        map.clear();
        for (const auto& clip : clips) AddSound(clip, map);
    }
    if (localized) SetReadyLanguage(target_lang, true);
}

// Answers the wanted language even while it is still loading; IsLanguageReady tells whether its
// sounds have come.
Language LocalizationBundles::GetLoadedLang() const {
    return target_lang != Language::None ? target_lang : Languages::DetectLanguage();
}

void LocalizationBundles::LanguageBundleFreeMemory() {
    // The map lets go of the clips before the bundle is unloaded along with its objects. Clearing
    // loaded_lang then makes IsLanguageReady false.
    language_sounds.clear();
    LanguageBundle().Unload(true);
    loaded_lang = Language::None;
}

std::string LocalizationBundles::GetLangBundlePath(Language language) {
    return language == Language::None ? "" : LanguageBundle().GetURL(language);
}

void LocalizationBundlesStorage::Init() {
    AwakeStatic::Done();
    // Constructing the storage already requests the manifest, so this check has to come first.
    if (!QuvSettings::settings().asset_bundle_storage_enabled) return;
    LocalizationManager::Initialize(std::make_shared<LocalizationBundles>());
}

}  // namespace nursery
