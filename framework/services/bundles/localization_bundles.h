#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/events/safe_event.h"
#include "framework/core/localization/localization_storage.h"
#include "framework/services/bundles/asset_bundle.h"
#include "framework/services/bundles/bundle_manifest.h"

namespace nursery {

/// The sounds from the two standard content bundles: one for each language, and one that all languages share. Both
/// are queued for the transition out of the start-up scene, which waits for them and for their clips.
class LocalizationBundles final : public LocalizationStorage {
public:
    class LoadAudioAsync;

    LocalizationBundles();

    /// Raised whenever the language being loaded changes.
    SafeEvent<Language>& OnTargetChanged() { return _onTargetChanged; }

    /// The manifest starts the first language.
    void InitLanguage() override {}
    void InitLanguage(Language required_lang) override;
    Language GetLoadedLang() const override;
    bool IsLanguageReady() const override { return target_lang == loaded_lang && loaded_lang != Language::None; }

    /// What bundle 0 delivers for the target language.
    void InitLanguage(BundlePtr loaded_bundle);
    void InitNonLanguage(BundlePtr loaded_bundle);
    void InitMainManifest(ManifestPtr manifest);

    void LanguageBundleFreeMemory();
    [[deprecated("ask bundle 0 for its address")]] static std::string GetLangBundlePath(Language language);

private:
    void BufferClips(const std::vector<AudioClipPtr>& clips, bool localized, Language language);
    void SetTarget(Language language);

    SafeEvent<Language> _onTargetChanged;
    Language target_lang = Language::None;
};

class LocalizationBundlesStorage {
public:
    /// Start-up hook: installs that storage while bundle storage is on.
    static void Init();
};

}  // namespace nursery
