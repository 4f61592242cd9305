/*
 * Ties together the installed sound storage and the loaded string table, which are kept apart
 * because they become ready at different times. Changing the language goes to the storage; once
 * that is ready, it calls back into InitLanguageText, which starts a load that ends in
 * ResultLoadTextHandler. Requests that come before the storage or the table exists log an error
 * and return a default or nothing.
 */
#include "framework/core/localization/localization_manager.h"

#include "engine/core/immortal.h"
#include "framework/core/localization/languages.h"
#include "framework/core/localization/loadable_lang_text.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/settings/quv_settings.h"

namespace nursery {

namespace {

struct Localization {
    std::shared_ptr<LocalizationStorage> storage;
    std::optional<LocalizationText> text;
};

constexpr char earlyTryMessage[] =
    "Resources are still being analyzed. Everything should be ready during the transition from the initialization "
    "scene.";

void ComplainOfEarlyTry(std::string_view attempt, std::string_view subject) {
    kLocalizationLog.Error("You try to {} [{}] early. {}", attempt, subject, earlyTryMessage);
}

bool AreTablesOn() {
    return QuvSettings::settings().locale_text_format != TextFormat::none;
}

}  // namespace

void LocalizationManager::Initialize(std::shared_ptr<LocalizationStorage> storage_handler, Language target) {
    // Installed before the language starts, since starting it can raise the loaded event, whose
    // listeners may ask this class for sounds. The storage must not be null: the next line uses it
    // at once.
    Immortal<Localization>().storage = std::move(storage_handler);
    target == Language::None ? storage()->InitLanguage() : storage()->InitLanguage(target);
}

LocalizationStorage* LocalizationManager::storage() {
    return Immortal<Localization>().storage.get();
}

Language LocalizationManager::GetLanguage() {
    // Before there is a storage, this is a forecast: the saved or the device's language, even if
    // the latter is not offered.
    return storage() ? storage()->GetLoadedLang() : Languages::DetectLanguage(false);
}

void LocalizationManager::SetLanguage(Language lang) {
    if (!storage()) return ComplainOfEarlyTry("set the language", EnumName(lang));
    storage()->InitLanguage(lang);
}

std::string LocalizationManager::GetString(std::string_view key, std::string_view defValue) {
    if (localization_text()) return localization_text()->Get(key, defValue);
    // With tables switched off in the settings, the default is the normal answer and no error is
    // logged.
    if (AreTablesOn()) ComplainOfEarlyTry("get the string", key);
    return std::string(defValue);
}

std::string LocalizationManager::GetString(std::string_view key) {
    // With a table, no default is given, so that the missing key is reported.
    return GetString(key, localization_text() ? "" : LocalizationText::kEmpty);
}

AudioClipPtr LocalizationManager::GetSound(std::string_view name) {
    AudioClipPtr clip;
    if (!storage()) {
        ComplainOfEarlyTry("get the AudioClip", name);
    } else if (!storage()->TryGetSoundLang(name, clip) && !storage()->TryGetSoundNonLang(name, clip)) {
        kLocalizationLog.Error("Sound [{}] not found!", name);
    }
    return clip;
}

void LocalizationManager::AddSound(const AudioClipPtr& clip, bool multilanguage) {
    if (!clip) return kLocalizationLog.Error("You try to add the NULL AudioClip");
    if (!storage()) return ComplainOfEarlyTry("add the AudioClip", clip->Name());
    // The two maps differ in lifetime: LocalizationResources clears the voices when it changes
    // language, but leaves the shared sounds.
    LocalizationStorage::AddSound(clip, multilanguage ? storage()->language_sounds : storage()->nonlanguage_sounds);
}

std::optional<LocalizationText>& LocalizationManager::localization_text() {
    return Immortal<Localization>().text;
}

Language LocalizationManager::loaded_text_lang() {
    return localization_text() ? localization_text()->loaded_lang : Language::None;
}

void LocalizationManager::InitLanguageText(Language lang) {
    // A table already loaded for this language is not fetched again.
    if (!AreTablesOn() || (localization_text() && loaded_text_lang() == lang)) return;
    const QuvSettingsData& settings = QuvSettings::settings();
    std::make_shared<LoadableLangText>(settings.localized_text_path, settings.locale_text_format,
                                       &ResultLoadTextHandler, lang)
        ->LoadOnZeroScene();
}

void LocalizationManager::ResultLoadTextHandler(std::optional<LocalizationText> result, bool successfully,
                                                Language lang) {
    if (successfully && result) {
        // The parser does not know the language, so it is noted here. The old table has stayed in
        // use until this point, so texts keep coming from it during a download.
        result->loaded_lang = lang;
        localization_text() = std::move(result);
        return;
    }
    // Falls back once at most: if French fails, the main language is tried, and if that fails too,
    // lang equals it and the chain ends. After a fallback loaded_text_lang is the main language,
    // so a later request for French tries its table again.
    if (lang != Languages::GetMainLanguage()) InitLanguageText(Languages::GetMainLanguage());
    kLocalizationLog.Warning("Text file for {} not found !", EnumName(lang));
}

}  // namespace nursery
