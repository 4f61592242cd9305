/*
 * Supplies sounds from the game's own resources. Shared clips are loaded once, on construction,
 * and the voices are replaced at each change of language. The start-up hook installs this storage
 * in LocalizationManager, which then has it pick its first language.
 */
#include "framework/core/localization/localization_resources.h"

#include "framework/core/localization/languages.h"
#include "framework/core/localization/localization_manager.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/settings/quv_settings.h"
#include "framework/core/startup/awake_static.h"

namespace nursery {

namespace {

constexpr char multilanguage_path[] = "Sounds/MultiLanguage/";
constexpr char nonlanguage_path[] = "Sounds/NonLanguage/";

}  // namespace

LocalizationResources::LocalizationResources() {
    for (const auto& clip : AudioClip::LoadAll(nonlanguage_path)) AddSound(clip, nonlanguage_sounds);
}

void LocalizationResources::InitLanguage() {
    InitLanguage(Languages::DetectLanguage());
}

void LocalizationResources::InitLanguage(Language required_lang) {
    // The language already loaded is not announced again.
    if (required_lang == loaded_lang) return;
    if (Languages::IsAvailable(required_lang)) return InitLanguageSounds(required_lang);
    kLocalizationLog.Error("Language are not available for project {}", EnumName(required_lang));
    // Saves nothing, so the stored choice survives the refused request. If no language is loaded
    // yet, nothing is announced either.
    SetReadyLanguage(loaded_lang, false);
}

void LocalizationResources::InitLanguageSounds(Language required_lang) {
    const std::string name = EnumName(required_lang);
    kLocalizationLog.Log("Initialization resources for {}", name);
    // Must come before the loop, because AddSound keeps the first clip of a name and the old
    // voices would otherwise win.
    language_sounds.clear();
    for (const auto& clip : AudioClip::LoadAll(multilanguage_path + name + "/")) AddSound(clip, language_sounds);
    SetReadyLanguage(required_lang, true);
}

void InitLocalization::Init() {
    AwakeStatic::Done();
    if (QuvSettings::settings().asset_bundle_storage_enabled) return;
    LocalizationManager::Initialize(std::make_shared<LocalizationResources>());
}

}  // namespace nursery
