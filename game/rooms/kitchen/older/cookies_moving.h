#pragma once

#include "engine/ui/image.h"
#include "framework/core/buttons/button_click_handler.h"

namespace nursery::kitchen {

/// A cookie button of the older kitchen's list. A tap sends a copy of the cookie to the baby's mouth; the third cookie
/// of a step closes the list and the view goes on. Only one cookie is on its way at a time.
class CookiesMoving final : public Component {
public:
    static constexpr int kCookiesPerStep = 3;

    /// The cookies eaten in this step.
    static inline int Count = 0;

    // Set by the scene.
    /// Where the copies fly, above the list.
    Ref<SceneObject> flightLayer;

    /// The copy made by the last tap.
    Ref<Image> gTmp;

    /// Called by the list when its cookie is tapped.
    void BtnCookiesClick();
};

/// The same cookie button, for a button that answers its own clicks rather than the list's call. It keeps its own
/// count of cookies. The first letter of its name is a Cyrillic Es.
class СookiesMove final : public ButtonClickHandler {
public:
    /// The cookies eaten in this step through buttons of this kind.
    static inline int Count = 0;

    /// The cookies eaten in this step through either kind of button: three end it, whichever the child tapped.
    static int EatenInStep() { return Count + CookiesMoving::Count; }

    // Set by the scene.
    /// Where the copies fly, above the list.
    Ref<SceneObject> flightLayer;

    /// The copy made by the last tap.
    Ref<Image> gTmp;

    void OnButtonClick() override;
};

}  // namespace nursery::kitchen
