/*
 * Connects a settings switch with the mute or vibration state it stands for. On waking, a switch
 * that is not offered hides its object. Each enabling shows the current state on the toggle, and
 * each later change is written back; `_isActive` keeps the first from being taken for the second.
 */
#include "framework/services/audio/audio_toggle.h"

#include "framework/services/audio/audio_controller.h"
#include "framework/services/vibration/vibration.h"

namespace nursery {

void AudioToggle::Wake() {
    if (IsOffered()) {
        ToggleButton::Wake();
    } else {
        object().SetActive(false);
    }
}

void AudioToggle::OnEnable() {
    if (!IsOffered()) return;
    _isActive = false;  // Showing the state is not the player's choice, and must save nothing.
    SetToggle(IsSwitchedOff());
    _isActive = true;
}

void AudioToggle::OnValueChanged(bool val) {
    if (!_isActive) return;
    if (ToggleType == Toggles::Sounds) AudioController::Mute(val, /*save_prefs=*/true);
    if (ToggleType == Toggles::Vibro) Vibration::SetEnabled(!val, /*save_settings=*/true);
    // `Group` is null for `Sounds` and `Vibro`, so at most one of these three lines acts.
    if (AudioStreamContainer* group = Group()) group->Mute(val);
}

bool AudioToggle::IsOffered() const {
    if (ToggleType == Toggles::Vibro) return Vibration::IsAllowPlatform(Utils::GetTargetPlatform());
    return ToggleType != Toggles::MusicDeprecated;
}

bool AudioToggle::IsSwitchedOff() const {
    if (ToggleType == Toggles::Sounds) return AudioController::IsMuted();
    if (ToggleType == Toggles::Vibro) return !Vibration::IsEnabled();
    const AudioStreamContainer* group = Group();
    // A group that does not exist shows as not muted.
    return group && group->IsMuted();
}

AudioStreamContainer* AudioToggle::Group() const {
    switch (ToggleType) {
        case Toggles::FX: return AudioController::GetGroup(StreamGroup::FX);
        case Toggles::Music: return AudioController::GetGroup(StreamGroup::MUSIC);
        case Toggles::Voice: return AudioController::GetGroup(StreamGroup::VOICE);
        default: return nullptr;
    }
}

}  // namespace nursery
