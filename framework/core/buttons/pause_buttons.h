#pragma once

#include "framework/core/buttons/button_click_handler.h"
#include "framework/core/pause/pause_manager.h"

namespace nursery {

/// Pauses the game, or resumes it. Never place one that pauses in a scene without a `PausePanel`.
class PauseButton final : public ButtonClickHandler {
public:
    bool pause = false;

    void OnButtonClick() override { PauseManager::SetPause(pause); }
};

class PauseToggleButton final : public ButtonClickHandler {
public:
    void OnButtonClick() override { PauseManager::TogglePause(); }
};

}  // namespace nursery
