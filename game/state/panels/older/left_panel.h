#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/controls/button.h"

namespace nursery {

/// The column of activity buttons in an older room. A button is known by its object's name, and its first child is
/// its chosen mark. A name that no button has is a logged error.
class LeftPanel final : public Component {
public:
    struct ButtonPressed {
        std::string NameBtn;
        bool IsPressed = false;
    };

    static inline Ref<LeftPanel> instance;
    /// With the button's name, at every tap.
    static Event<const std::string&>& BtnLeftPanelClick();

    // Set by the scene.
    std::vector<Ref<Button>> Buttons;

    /// The button that was tapped last, and whether it is held as chosen.
    ButtonPressed Buttonpressed;

    /// Chooses the button, or lets it go if it was chosen.
    void OnBtnLeftPanelClick(const std::string& nameBtn);
    void OffChooseAll();
    /// Marks this button and no other.
    void ChooseButton(std::string_view name) const;
    void ChooseButton(std::string_view name, bool show) const;
    bool IsChooseButton(std::string_view name) const;

    /// Locks all but the named button. "-1" unlocks them all, and "0" locks them all.
    void BlockButton(std::string_view obj) const;
    void BlockButton(std::initializer_list<std::string> obj) const { BlockButton(std::vector(obj)); }
    void BlockButton(const std::vector<std::string>& obj) const;
    void BlockAllExcept(std::string_view obj) const { BlockButton({std::string(obj)}); }
    /// Makes every button swell once.
    void BlickButton() const;

private:
    void Wake() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;

    void HideMarks() const;
    void SetAllInteractable(bool isInteractable) const;
};

}  // namespace nursery
