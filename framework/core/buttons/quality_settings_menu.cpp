/*
 * Steps through the quality levels: SetLevel shows and saves a choice at once, while
 * QualitySettings gets it only in OnDisable. Wake has to run first, as it puts the saved level
 * into force and sets the levelCount that the other methods clamp against.
 */
#include "framework/core/buttons/quality_settings_menu.h"

#include <algorithm>

#include "engine/render/quality_settings.h"
#include "engine/storage/preferences.h"

namespace nursery {

void QualitySettingsMenu::Wake() {
    levelCount = static_cast<int>(QualitySettings::names.size()) - 1;
    QualitySettings::level = std::clamp(Preferences::GetInt(settingLevelPref, QualitySettings::level), 0, levelCount);
    increaseLevel->OnClick(Bind(this, &QualitySettingsMenu::IncreaseLevel));
    decreaseLevel->OnClick(Bind(this, &QualitySettingsMenu::DecreseLevel));
}

void QualitySettingsMenu::OnEnable() {
    SetLevel(QualitySettings::level);
}

void QualitySettingsMenu::OnDisable() {
    // targetLevel is public, so it may hold a value that did not pass through SetLevel.
    QualitySettings::level = std::clamp(targetLevel, 0, levelCount);
}

void QualitySettingsMenu::SetLevel(int level) {
    targetLevel = std::clamp(level, 0, levelCount);
    // A single level fills the bar, which also avoids a division by zero. With four levels
    // levelCount is 3, and level 1 fills a third.
    const float share = levelCount == 0 ? 1 : static_cast<float>(targetLevel) / static_cast<float>(levelCount);
    fillProgress->SetAnchors(fillProgress->AnchorMin(), {share, 1});
    levelName->text = GetLevelName(targetLevel);
    Preferences::SetInt(settingLevelPref, targetLevel);
}

std::string QualitySettingsMenu::GetLevelName(int level) const {
    return QualitySettings::names.at(static_cast<std::size_t>(level));
}

}  // namespace nursery
