/*
 * Finds the words and the voice of the rating invitation. Both are sought first in the game's
 * localization data and then in the module's own resources, where the current language comes
 * before English. A failed search is logged and ends in an empty string or a null clip, so callers
 * must cope with both.
 */
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "framework/core/localization/languages.h"
#include "framework/core/localization/localization_manager.h"
#include "framework/services/rate_me/rate_me_module.h"

namespace nursery {

namespace {

/// A line is a language's name, one separating character and the text.
std::optional<std::string> FindLine(std::string_view lines, Language language) {
    const std::string name = EnumName(language);
    for (const std::string_view line : SplitNonEmpty(lines, '\n')) {
        // For `English` the text starts at index 8, so `English:Rate us` gives `Rate us`. The
        // length check keeps that index within the line; a line with nothing after the separator
        // gives an empty text.
        if (line.starts_with(name) && line.size() > name.size()) return std::string(line.substr(name.size() + 1));
    }
    return std::nullopt;
}

std::string LoadTextFromResources() {
    const auto lines = Resources::Load(std::string(RateMeModule::resourcesFolderName) + "RateMeText");
    if (!lines) {
        Log::Error("RateMeText not found in Resources/RateMeModuleRes/ directory.");
        return {};
    }
    for (const Language language : {Languages::GetLanguage(), Language::English}) {
        if (auto text = FindLine(*lines, language)) return *text;
    }
    Log::Error("RateMeText have no text for English language.");
    return {};
}

}  // namespace

std::string RateMeModule::GetLocalisedText(std::string_view localizedTextKey) {
    // An empty key skips the table and goes straight to the resources.
    if (const auto& table = LocalizationManager::localization_text(); table && !localizedTextKey.empty()) {
        for (const LocalTextData& entry : table->data) {
            if (entry.key == localizedTextKey) return entry.text;
        }
    }
    return LoadTextFromResources();
}

AudioClipPtr RateMeModule::GetLocalisedAudio() {
    AudioClipPtr clip;
    return TryGetLocalisedAudio(clip) ? clip : LoadAudioFromResources(Languages::GetLanguage());
}

bool RateMeModule::TryGetLocalisedAudio(AudioClipPtr& clip) {
    // Cleared first, so without a storage the caller gets false and null, not an old clip.
    clip = nullptr;
    const LocalizationStorage* storage = LocalizationManager::storage();
    if (storage && !storage->TryGetSoundLang(audioFileQuvName, clip))
        storage->TryGetSoundNonLang(audioFileQuvName, clip);
    // Judges by the clip itself: a lookup that reports success but leaves it null still leads to
    // the resources.
    return clip != nullptr;
}

AudioClipPtr RateMeModule::LoadAudioFromResources(Language language) {
    const auto load = [](Language spoken) {
        return AudioClip::Load(fmt::format("{}rateme_{}", resourcesFolderName, EnumName(spoken)));
    };
    if (AudioClipPtr clip = load(language)) return clip;
    Log::Error("Sound rateme_{} not found in Resources/RateMeModuleRes/ directory.", EnumName(language));
    // May be null as well, in which case `PlaySound` stays silent.
    return load(Language::English);
}

}  // namespace nursery
