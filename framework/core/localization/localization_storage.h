#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "framework/core/events/safe_event.h"
#include "framework/core/localization/language.h"

namespace nursery {

/// Holds the sounds by name, in any letter case: the voices of the current language, and what all languages share.
/// A subclass fetches a language's clips, puts them in with `AddSound` and then calls `SetReadyLanguage`.
class LocalizationStorage : public Object {
public:
    using SoundMap = std::unordered_map<std::string, AudioClipPtr>;

    static SafeEvent<Language>& OnLanguageLoaded();

    /// Starts on a language of the storage's own choice.
    virtual void InitLanguage() = 0;
    virtual void InitLanguage(Language required_lang) = 0;

    /// The detected language until one is ready.
    virtual Language GetLoadedLang() const;
    virtual bool IsLanguageReady() const { return loaded_lang != Language::None; }

    virtual bool TryGetSoundLang(std::string_view name, AudioClipPtr& clip) const;
    /// A storage without any shared sound succeeds with no clip.
    virtual bool TryGetSoundNonLang(std::string_view name, AudioClipPtr& clip) const;

    /// Starts the load of the string table, saves the choice if told to, and announces the language.
    void SetReadyLanguage(Language lang, bool save);
    /// Of two clips with one name the first is kept, and the second logged.
    static void AddSound(const AudioClipPtr& clip, SoundMap& map);

    SoundMap language_sounds;
    SoundMap nonlanguage_sounds;

protected:
    Language loaded_lang = Language::None;
};

}  // namespace nursery
