/*
 * Chooses the game's language and answers questions about the languages on offer. The choice
 * combines three sources: the number saved in the preferences, the device's language and the list
 * in the settings. Reading, changing and listening to the current language are passed on to
 * LocalizationManager, which in turn calls DetectLanguage for as long as no language is loaded.
 */
#include "framework/core/localization/languages.h"

#include <algorithm>

#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "framework/core/localization/localization_manager.h"
#include "framework/core/localization/system_language.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/settings/quv_settings.h"
#include "framework/core/timing/next_frame_call.h"
#include "framework/core/utils/runtime_platform.h"

namespace nursery {

namespace {

int IndexOf(const std::vector<Language>& list, Language lang) {
    const auto found = std::find(list.begin(), list.end(), lang);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

const std::vector<Language>& Languages::available_languages() {
    return QuvSettings::settings().available_languages;
}

bool Languages::IsAvailable(Language lang) {
    return IndexOf(available_languages(), lang) >= 0;
}

int Languages::IndexOfLocalStorage(Language lang) {
    // None gives -1 even if the settings list it.
    return lang == Language::None ? -1 : IndexOf(QuvSettings::settings().localized_local_storage, lang);
}

Language Languages::GetLanguage() {
    return LocalizationManager::GetLanguage();
}

void Languages::SetLanguage(Language lang) {
    kLocalizationLog.Log("SetLanguage: {}", EnumName(lang));
    LocalizationManager::SetLanguage(lang);
}

void Languages::SetLanguageByName(std::string_view lname) {
    for (const Language lang : available_languages()) {
        if (EnumName(lang) == lname) return SetLanguage(lang);
    }
}

void Languages::SaveSetting(Language lang) {
    Preferences::SetInt(settings_lang_pref, static_cast<int>(lang));
    NextFrameCall::SavePrefs();
}

SafeEvent<Language>& Languages::OnLangChange() {
    return LocalizationManager::OnLanguageLoaded();
}

Language Languages::GetMainLanguage() {
    return available_languages().empty() || IsAvailable(Language::English) ? Language::English
                                                                           : available_languages().front();
}

// Wraps round by the remainder: with three languages offered, index 2 leads to 3 % 3 = 0. A
// current language that is not offered is returned unchanged, and that test also keeps an empty
// list away from the division.
Language Languages::GetNextLanguage() {
    const auto& offered = available_languages();
    const Language current = GetLanguage();
    const int index = IndexOf(offered, current);
    return index < 0 ? current : offered[static_cast<std::size_t>(index + 1) % offered.size()];
}

// Must not call GetLanguage, which falls back on this method until a storage is installed. With
// checkAvailable false, the device's language is returned even if it is not offered. Otherwise a
// Ukrainian device gets Russian if only that of the two is offered, and the main language if
// neither is.
Language Languages::DetectLanguage(bool checkAvailable) {
    const auto saved = static_cast<Language>(Preferences::GetInt(settings_lang_pref));
    // The stored number may be no member, or a language that is no longer offered; the check
    // rejects both.
    if (saved != Language::None && IsAvailable(saved)) return saved;
    const Language system = GetSystemLanguage();
    if (!checkAvailable || IsAvailable(system)) return system;
    const Language standIn = GetOverrideLanguage(system);
    return IsAvailable(standIn) ? standIn : GetMainLanguage();
}

Language Languages::GetOSLanguage() {
    const Language reported = SystemLanguage::FromCode(Device::Current().LanguageCode());
    // Tested on the raw code, before the folding below, and only on Android; elsewhere the same
    // code goes through unchanged.
    if (reported == SystemLanguage::kHindi && Utils::GetTargetPlatform() == RuntimePlatform::Android) {
        return Language::Hindi;
    }
    return FinlterNotSupported(reported);
}

Language Languages::GetSystemLanguage() {
    const Language lang = GetOSLanguage();
    kLocalizationLog.Log("Device language is {}", EnumName(lang));
    return lang;
}

Language Languages::GetOverrideLanguage(Language target) {
    using enum nursery::Language;
    // Other languages come back as they are, so for them the second availability check in
    // DetectLanguage fails like the first and the main language is used.
    return IndexOf({Belarusian, Latvian, Lithuanian, Ukrainian}, target) >= 0 ? Russian : target;
}

Language Languages::FinlterNotSupported(Language target) {
    if (target == SystemLanguage::kChineseSimplified || target == SystemLanguage::kChineseTraditional) {
        return Language::Chinese;
    }
    return target == Language::Catalan ? Language::Spanish : target;
}

bool Languages::IsMuslim() {
    using enum nursery::Language;
    // Judged by the device's language, not by the one the game is set to.
    return IndexOf({Arabic, Indonesian, Turkish, Kazakh}, GetOSLanguage()) >= 0;
}

}  // namespace nursery
