/*
 * Starts the click sound named in the settings, set to ignore a pause, and then vibrates for
 * `kClickMilliseconds`.
 */
#include "framework/services/audio/button_click_sound.h"

#include "framework/core/settings/quv_settings.h"
#include "framework/services/audio/audio_controller_base.h"
#include "framework/services/vibration/vibration.h"

namespace nursery {

void ButtonClickSound::Play() {
    AudioControllerBase::Play(QuvSettings::settings().click_btn_sound).IgnorePause(true).Start();
    Vibration::Vibrate(Vibration::kClickMilliseconds);
}

}  // namespace nursery
