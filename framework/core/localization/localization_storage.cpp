/*
 * Looks up clips by name and carries out the steps that follow once a language's clips are in
 * place. Names are put in lower case both when stored and when looked up, so the two must change
 * together.
 */
#include "framework/core/localization/localization_storage.h"

#include "engine/core/immortal.h"
#include "framework/core/localization/languages.h"
#include "framework/core/localization/localization_manager.h"
#include "framework/core/logging/quv_debug.h"

namespace nursery {

namespace {

// A type of its own gives this event its own immortal object.
struct LanguageLoadedEvent : SafeEvent<Language> {};

bool TryGet(const LocalizationStorage::SoundMap& map, std::string_view name, AudioClipPtr& clip) {
    const auto found = map.find(ToLower(name));
    // A miss sets the clip to null, so nothing is left from an earlier lookup.
    clip = found == map.end() ? nullptr : found->second;
    return clip != nullptr;
}

}  // namespace

SafeEvent<Language>& LocalizationStorage::OnLanguageLoaded() {
    return Immortal<LanguageLoadedEvent>();
}

Language LocalizationStorage::GetLoadedLang() const {
    return loaded_lang != Language::None ? loaded_lang : Languages::DetectLanguage(false);
}

bool LocalizationStorage::TryGetSoundLang(std::string_view name, AudioClipPtr& clip) const {
    return TryGet(language_sounds, name, clip);
}

bool LocalizationStorage::TryGetSoundNonLang(std::string_view name, AudioClipPtr& clip) const {
    return TryGet(nonlanguage_sounds, name, clip) || nonlanguage_sounds.empty();
}

void LocalizationStorage::SetReadyLanguage(Language lang, bool save) {
    // Set before the event is raised, so that listeners asking for the loaded language get the new
    // one.
    loaded_lang = lang;
    if (lang == Language::None) return;
    LocalizationManager::InitLanguageText(lang);
    if (save) Languages::SaveSetting(lang);
    OnLanguageLoaded().Invoke(lang);
}

void LocalizationStorage::AddSound(const AudioClipPtr& clip, SoundMap& map) {
    // emplace leaves an existing entry untouched and returns false for it.
    if (map.emplace(ToLower(clip->Name()), clip).second) return;
    kLocalizationLog.Exception("Can't add sound [" + clip->Name() + "]", std::invalid_argument("The name is taken"));
}

}  // namespace nursery
