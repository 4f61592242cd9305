#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace nursery {

class RectTransform;

/// The way into the developer menu: six taps on its object within eight seconds, and then the access code.
/// Give the object a graphic or a collider but not both, or each tap would count twice.
class HiddenInformation final : public Component, public IPointerClickHandler, public IPressHandler {
public:
    /// While false, taps do not count.
    bool active = true;

    /// Each listener may add one line to the page's column of controls.
    static inline std::vector<Callback<RectTransform&>> onCreateGUI;
    /// Whether the page has been shown in this run.
    static bool isOpened() { return s_isOpened; }

    /// The code that the gate asks for: the setting `hidden_menu_access_code`. Empty lets nobody in.
    static const std::string& passValue();
    /// Replaces the active scene by the gate that asks for the code.
    static void ShowAccessWindow();
    /// Shows the page itself, in the active scene.
    static void ShowWindow(const std::string& backToSceneName);

    void OnPointerClick(const PointerEvent&) override { CountTap(); }
    void OnPress() override { CountTap(); }
    bool IsTakingTouches() const override { return active; }

private:
    void Wake() override;

    void CountTap();
    void ResetTaps() { clicksInRow = 0; }

    static inline bool s_isOpened = false;
    int clicksInRow = 0;
};

}  // namespace nursery
