#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/localization/localization_storage.h"
#include "framework/core/localization/localization_text.h"

namespace nursery {

/// Answers two questions for the whole game, in the current language: the text of a key and the clip of a name.
class LocalizationManager {
public:
    /// Installs the storage and starts it on `target`, or on the language that it detects.
    static void Initialize(std::shared_ptr<LocalizationStorage> storage_handler, Language target = Language::None);
    /// Null until one is installed.
    static LocalizationStorage* storage();

    static Language GetLanguage();
    static void SetLanguage(Language lang);
    /// Raised when a language's sounds are ready. A string table that must be downloaded comes later.
    static SafeEvent<Language>& OnLanguageLoaded() { return LocalizationStorage::OnLanguageLoaded(); }

    /// A key without a text gives `defValue`; without that, "####" and an error.
    static std::string GetString(std::string_view key, std::string_view defValue);
    static std::string GetString(std::string_view key);

    /// The voice of that name, else the shared sound, in any letter case. Null, with an error, when there is neither.
    static AudioClipPtr GetSound(std::string_view name);
    static void AddSound(const AudioClipPtr& clip, bool multilanguage);

    /// Empty until the first table has loaded. Only a successful load replaces it.
    static std::optional<LocalizationText>& localization_text();
    static Language loaded_text_lang();
    /// Starts loading a language's table. If that fails, the main language's is loaded instead.
    static void InitLanguageText(Language lang);
    static void ResultLoadTextHandler(std::optional<LocalizationText> result, bool successfully, Language lang);
};

/// The older way to a sound.
class LanguageAudio {
public:
    static AudioClipPtr GetSoundByName(std::string_view name, bool /*multilanguage*/ = true) {
        return LocalizationManager::GetSound(name);
    }
};

}  // namespace nursery
