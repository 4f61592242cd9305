/*
 * Draws localized strings by key: one component rotates through its keys in a timed routine, and
 * the other joins all its strings into a single line.
 */
#include "framework/core/language_ui/multiple_key_texts.h"

#include <fmt/ranges.h>

#include "framework/core/language_ui/language_text_key.h"
#include "framework/core/localization/localization_manager.h"

namespace nursery {

void LocalizedTextSwitcher::Wake() {
    if (!text) text = Get<Text>();
}

void LocalizedTextSwitcher::OnEnable() {
    // Each enable starts a new cycle from the first key; the handle is kept so that disabling can
    // stop it.
    if (interval > 0) _cycle = StartRoutine(Cycle());
}

Routine LocalizedTextSwitcher::Cycle() {
    for (int id = 0;; ++id) {
        ChangeText(id);
        co_await RealSeconds(interval);
    }
}

void LocalizedTextSwitcher::ChangeText(int id) {
    if (keys.empty() || id < 0) return;
    // With 3 keys, id 4 shows keys[1], as 4 % 3 is 1.
    text->text = LocalizationManager::GetString(keys[static_cast<std::size_t>(id) % keys.size()], kNoTranslation);
}

void MultipleKeyLocalizedText::Wake() {
    if (!text) text = Get<Text>();
}

std::string MultipleKeyLocalizedText::GetLocalizedText() const {
    std::vector<std::string> strings;
    strings.reserve(keys.size());
    for (const std::string& key : keys) strings.push_back(LocalizationManager::GetString(key, ""));
    return fmt::format("{}{}{}", prefix, fmt::join(strings, " "), suffix);
}

}  // namespace nursery
