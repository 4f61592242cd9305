#pragma once

#include <string>

#include "engine/ui/text.h"
#include "framework/core/buttons/pointer_click.h"

namespace nursery {

/// Steps through the quality levels and remembers the choice, which takes effect when the menu closes.
class QualitySettingsMenu : public Component {
public:
    static constexpr std::string_view settingLevelPref = "QualitySettingsLevel";

    // Set by the scene.
    Ref<Text> levelName;
    Ref<RectTransform> fillProgress;
    Ref<PointerClickHandler> increaseLevel;
    Ref<PointerClickHandler> decreaseLevel;

    int targetLevel = 0;

    /// A level out of range becomes the nearest one.
    void SetLevel(int level);
    void IncreaseLevel() { SetLevel(targetLevel + 1); }
    void DecreseLevel() { SetLevel(targetLevel - 1); }

protected:
    virtual std::string GetLevelName(int level) const;

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

    int levelCount = 0;  // The highest level.
};

}  // namespace nursery
