/*
 * Redraws a text from the localization table on enabling and after each language load; a load
 * missed while disabled is caught up at the next enable.
 */
#include "framework/core/language_ui/language_text_key.h"

#include "framework/core/localization/localization_manager.h"

namespace nursery {

void LanguageFollower::OnEnable() {
    Refresh();
    LocalizationManager::OnLanguageLoaded() += Bind(this, &LanguageFollower::Refresh);
}

void LanguageFollower::OnDisable() {
    LocalizationManager::OnLanguageLoaded() -= Bind(this, &LanguageFollower::Refresh);
}

void LanguageTextKey::Refresh() {
    std::string& shown = Get<Text>().text;
    // Must come before the overwrite below, or a translation would be kept as the fallback.
    if (defaultValue.empty()) defaultValue = shown;
    shown = LocalizationManager::GetString(text_key, defaultValue);
}

void LanguageText::Refresh() {
    Get<Text>().text = LocalizationManager::GetString(EnumName(alias), kNoTranslation);
}

}  // namespace nursery
