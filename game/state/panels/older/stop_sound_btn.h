/*
 * Turns a button click into a stop of the sound "Fly_sound", keeping no state between clicks.
 */
#pragma once

#include "framework/core/buttons/button_click_handler.h"
#include "framework/services/audio/audio_controller.h"

namespace nursery {

/// Silences the fly's buzzing.
class StopSoundBtn final : public ButtonClickHandler {
public:
    void OnButtonClick() override { AudioController::StopSound("Fly_sound"); }
};

}  // namespace nursery
