/*
 * Turns the Escape key into a quit question while the component is enabled. A press goes to the
 * panels in order, and the first that says it closed something uses it up. If none does, the
 * question opens, or closes when it is already there.
 */
#include "framework/core/messages/quit_menu.h"

#include "engine/loop/application.h"
#include "framework/core/localization/localization_manager.h"
#include "framework/core/messages/warning_panel.h"
#include "framework/core/screen/key_listener.h"

namespace nursery {

void QuitMenu::OnEnable() {
    KeyListener::AddKey(Key::Escape, Bind(this, &QuitMenu::KeyPressed));
}

void QuitMenu::OnDisable() {
    KeyListener::OnKeyPressed() -= Bind(this, &QuitMenu::KeyPressed);
    // The question stands on the service canvas, which outlives the scene: it must not stay over the next one.
    HideDialogue();
}

void QuitMenu::KeyPressed(Key key) {
    if (key != Key::Escape) return;
    for (const auto& hideIfOut : panels) {
        if (hideIfOut()) return;
    }
    ShowQuitDialogue();
}

void QuitMenu::ShowQuitDialogue() {
    if (panel) {
        panel->HideMessage();
        return;
    }
    // Accepting leaves the question open while the quit request runs. Cancel and a tap beside the
    // box just close it.
    panel = WarningPanel::Show(LocalizationManager::GetString(localizationKey, defaultMessage), false)
                .OnAccept(&Application::RequestQuit, false)
                .OnCancel(nullptr)
                .OnFadeClick(nullptr, true);
}

void QuitMenu::HideDialogue() {
    if (panel) panel->HideMessage();
    panel = nullptr;
}

}  // namespace nursery
