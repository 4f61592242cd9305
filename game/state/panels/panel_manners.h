#pragma once

#include "framework/services/audio/audio_controller.h"

namespace nursery {

inline constexpr float kPanelSlideSeconds = 1;

/// Not doubled when two panels open together.
inline void PlayPanelOpenSound() {
    constexpr char kSound[] = "ShowRightPanel";
    if (!AudioController::IsSoundPlaying(kSound)) AudioController::PlaySound(kSound);
}

inline void PlayItemChosenSound() {
    AudioController::PlaySound("ClickRightPanelItem");
}

}  // namespace nursery
