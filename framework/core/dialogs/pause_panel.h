#pragma once

#include <optional>

#include "engine/input/input.h"
#include "framework/core/dialogs/dialogue_panel.h"

namespace nursery {

/// The dialog that is open exactly while the game is paused. Disabling it, as leaving the scene does, ends the pause.
/// Leave `contains_external_links` off, or a higher view would close it while the game stays paused.
class PausePanel final : public DialoguePanel {
public:
    /// The back key pauses and resumes.
    bool show_on_esc = true;
    /// While false, a game that the system sent away comes back paused.
    bool ignore_application_pause = true;

    void IgnoreApplicationPause(bool param) { ignore_application_pause = param; }
    void ShowPannel(bool param, bool use_tween = true) override;

    void OnPause(bool pause);
    void KeyListener_OnKeyPressed(Key key);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAppPause(bool isPaused) override;
    void OnBlockerClick() override;

    void KeepScreenOn(bool isOpen);

    /// The device's sleep setting when the panel first showed or hid: whether the screen was already kept on.
    std::optional<bool> defaultSleepTimeout;
};

}  // namespace nursery
