/*
 * Turns taps on a set of named buttons into one shared event and marks the chosen button. The
 * buttons are connected only while the panel is enabled; a tap updates the mark and
 * `Buttonpressed`, then raises the event. The mark is a button's first child, so each entry of
 * `Buttons` needs one.
 */
#include "game/state/panels/older/left_panel.h"

#include "engine/animation/animator.h"
#include "engine/core/immortal.h"
#include "framework/services/audio/audio_controller.h"
#include "game/state/panels/older/named_buttons.h"

namespace nursery {
namespace {

constexpr std::string_view kUnlockAll = "-1";
constexpr std::string_view kLockAll = "0";
constexpr float kSwell = 0.1f;

struct Events {
    Event<const std::string&> click;
};

}  // namespace

Event<const std::string&>& LeftPanel::BtnLeftPanelClick() {
    return Immortal<Events>().click;
}

void LeftPanel::OnEnable() {
    named_buttons::Listen(Buttons, Bind(this, &LeftPanel::OnBtnLeftPanelClick));
}

void LeftPanel::OnDisable() {
    named_buttons::Silence(Buttons);
}

void LeftPanel::OnBtnLeftPanelClick(const std::string& nameBtn) {
    AudioController::PlaySound("Click");
    // A second tap on the chosen button clears the choice. The name outlives that, so the flag is
    // tested too; without it a third tap would clear again instead of choosing.
    if (Buttonpressed.IsPressed && nameBtn == Buttonpressed.NameBtn) {
        OffChooseAll();
    } else {
        ChooseButton(nameBtn);
        Buttonpressed = {nameBtn, true};
    }
    // Raised last, so that a listener sees the new choice, and raised for a cleared choice as
    // well.
    BtnLeftPanelClick().Raise(nameBtn);
}

void LeftPanel::OffChooseAll() {
    HideMarks();
    Buttonpressed.IsPressed = false;
}

// Leaves `Buttonpressed` alone, so a tap on a button marked from here still counts as its first.
// An unknown name just clears the marks.
void LeftPanel::ChooseButton(std::string_view name) const {
    HideMarks();
    ChooseButton(name, true);
}

void LeftPanel::ChooseButton(std::string_view name, bool show) const {
    if (const Button* button = named_buttons::Find(Buttons, name)) button->object().Child(0).SetActive(show);
}

bool LeftPanel::IsChooseButton(std::string_view name) const {
    const Button* button = named_buttons::Find(Buttons, name);
    // Also false while the panel itself is hidden.
    return button && button->object().Child(0).IsActiveInHierarchy();
}

void LeftPanel::BlockButton(std::string_view obj) const {
    // These two words are taken before names are, so a button called either could not be singled
    // out here.
    if (obj == kUnlockAll || obj == kLockAll) {
        SetAllInteractable(obj == kUnlockAll);
    } else {
        BlockAllExcept(obj);
    }
}

void LeftPanel::BlockButton(const std::vector<std::string>& obj) const {
    // Everything is blocked first, so an empty list leaves no button working; unknown names are
    // skipped.
    SetAllInteractable(false);
    for (const std::string& name : obj) {
        if (Button* button = named_buttons::Find(Buttons, name)) button->interactable = true;
    }
}

void LeftPanel::BlickButton() const {
    for (const auto& button : Buttons) {
        auto& animator = button->Get<Animator>();
        // The animator rests during the swell, so that the two do not both drive the button.
        animator.SetEnabled(false);
        named_buttons::Swell(*button, kSwell).OnComplete(Bind(animator, [&animator] { animator.SetEnabled(true); }));
    }
}

void LeftPanel::HideMarks() const {
    for (const auto& button : Buttons) button->object().Child(0).SetActive(false);
}

void LeftPanel::SetAllInteractable(bool isInteractable) const {
    for (const auto& button : Buttons) button->interactable = isInteractable;
}

}  // namespace nursery
