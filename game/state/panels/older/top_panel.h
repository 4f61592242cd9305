#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/button.h"

namespace nursery {

/// The row of rooms at the top of an older room. In free play it leads to any other room; in the campaign it stays
/// out of sight until the view points the child to the next one.
class TopPanel final : public UiComponent {
public:
    static constexpr char kHandTemplate[] = "UITutorialHand";

    static inline Ref<TopPanel> instance;
    /// With the button's name.
    static Event<const std::string&>& OnBtnTopPanelClick();

    // Set by the scene.
    /// Named "1" to "5": bedroom, diapers, bathroom, game room, kitchen.
    std::vector<Ref<Button>> Buttons;

    /// The hand has been placed.
    bool IsTutorial = false;

    /// Leaves for that button's room, once, and moves the campaign on. Ignored while a scene is loading.
    void NextScene(const std::string& name);
    /// Slides in, and then unlocks that button, makes it swell and puts a hand on it.
    void BlickButton(const std::string& nameBtn);
    /// Slides in; it never leaves again.
    void Show(bool show) const;

private:
    void Wake() override { instance = this; }
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void Clicked(const std::string& name);
    Routine Blick(Ref<Button> button);
    void PlaceHand(Ref<Button> button);

    /// A room switch has been started from here.
    bool one = false;
    /// Where the scene put the panel, which it slides back to from out of sight.
    Vec2 startAthorPosition{0};
};

}  // namespace nursery
