#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/events/safe_event.h"
#include "framework/core/localization/language.h"

namespace nursery {

/// Which languages the game offers, which one it speaks, and how that one is chosen.
class Languages {
public:
    using Language = nursery::Language;

    static constexpr std::string_view settings_lang_pref = "CurrentLanguage";

    /// In menu order.
    static const std::vector<Language>& available_languages();
    static bool IsAvailable(Language lang);
    /// Among the languages whose content ships inside the app; -1 for the others.
    static int IndexOfLocalStorage(Language lang);
    static bool IsLocalStorage(Language lang) { return IndexOfLocalStorage(lang) >= 0; }

    static Language GetLanguage();
    static std::string GetLanguageName() { return EnumName(GetLanguage()); }
    static void SetLanguage(Language lang);
    /// Does nothing unless the name is exactly that of an offered language.
    static void SetLanguageByName(std::string_view lname);
    static void SaveSetting(Language lang);
    /// The same event as `LocalizationManager::OnLanguageLoaded`.
    static SafeEvent<Language>& OnLangChange();

    /// English if it is offered or nothing is; otherwise the first one offered.
    static Language GetMainLanguage();
    /// The offered language after the current one, round and round.
    static Language GetNextLanguage();

    /// The saved choice, else the device's language, else its stand-in, else the main language.
    static Language DetectLanguage(bool checkAvailable = true);
    static Language GetOSLanguage();
    /// `GetOSLanguage`, logged.
    static Language GetSystemLanguage();
    /// The language that stands in for one that is not offered.
    static Language GetOverrideLanguage(Language target);
    /// Folds the device's variants of a language into one.
    static Language FinlterNotSupported(Language target);
    static bool IsMuslim();
};

}  // namespace nursery
