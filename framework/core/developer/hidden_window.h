#pragma once

#include <string>

#include "framework/core/ui/canvas_constructor.h"

namespace nursery {

/// The developer menu's page: build information, a row of fixed controls, and whatever the modules add through
/// `HiddenMenuExtensions`. It is built over a few frames, behind a loading bar.
class HiddenWindow final : public Component {
public:
    static constexpr float rightScrollOffset = 25;
    static constexpr float singleControllLineHeight = 70;

    static HiddenWindow& Open(std::string backToSceneName, RectTransform& parent);

    /// Tells the extensions, then loads the scene that the menu was opened from.
    void CloseWindow();

private:
    Routine Build();
    void AddMainContainer();
    void ShowProgress(float height, float barEnd);

    // Each places its part that far below the content's top and answers the part's height.
    float AddInformation(float top);
    float AddControlLines(float top);

    void AddFixedControls(RectTransform& row);

    std::string backToSceneName;
    Ref<RectTransform> mainContentTran;
    Ref<RectTransform> loadProgressRect;
};

}  // namespace nursery
