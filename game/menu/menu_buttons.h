#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "framework/core/buttons/button_click_handler.h"
#include "framework/services/scenes/scenes.h"
#include "game/state/record/game_enums.h"

namespace nursery {

/// The play button: it leads to the house.
class GoSceneButton final : public ButtonClickHandler {
public:
    void OnButtonClick() override;
};

/// Starts a step of the campaign directly, or erases the saved game without asking.
class MyGoTosceneCompain final : public ButtonClickHandler {
public:
    static constexpr int kBySceneAndSeason = -1;

    // Set by the scene.
    bool IsResetProgres = false;
    Scenes scena = Scenes::Bedroom;
    Season seson = Season::Day;
    int step = kBySceneAndSeason;

    void OnButtonClick() override;
};

/// Slides a panel of buttons in and out. Its own click does nothing: the scene binds `Show` and `Hide`.
class ButtonMainMenu final : public ButtonClickHandler {
public:
    // Set by the scene.
    /// Stands where it is shown.
    Ref<SceneObject> PanelButtons;
    /// The panel's anchored position while it is hidden.
    Vec2 GoToPosition{0};
    /// Waking flips it and hides the panel.
    bool IsShow = true;

    void Show() { Slide(true); }
    void Hide() { Slide(false); }
    /// For the back key: true if the panel was out.
    bool HideIfShown() {
        if (!IsShow) return false;
        Hide();
        return true;
    }
    void OnButtonClick() override {}

private:
    void Wake() override;

    void Slide(bool isShow);

    /// Where the panel stands when it is out.
    Vec2 startPosition{0};
    /// The panel's rectangle.
    Ref<RectTransform> reck;
    Tween _slide;
};

/// Once the game has ever been reset, offers one of its buttons at random and wobbles to draw the eye.
class EventMenuButton final : public Component {
public:
    /// Set by the scene; inactive.
    std::vector<Ref<Button>> lvlButtons;

private:
    void Wake() override;
};

}  // namespace nursery
