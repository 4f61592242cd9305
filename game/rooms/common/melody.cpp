/*
 * Loops the tune with its pitch set by the toy's speed, and remembers whether the music was muted
 * so that `Stop` can restore that.
 */
#include "game/rooms/common/melody.h"

#include "framework/services/audio/audio_controller.h"

namespace nursery {

void Melody::MuteMusic() {
    // Only the first call notes the state; a second would read the mute set below and `Stop` would
    // keep it.
    if (!_wasMusicMuted) _wasMusicMuted = AudioController::GetGroup(StreamGroup::MUSIC)->IsMuted();
    AudioController::MuteStreams(StreamGroup::MUSIC, true);
}

void Melody::Start(float volume) {
    _sound = AudioController::PlaySound("MusBox_melody", StreamGroup::FX, volume, /*loop=*/true);
    SetSpeed(0);
}

void Melody::SetSpeed(float speed) const {
    if (_sound.IsPlaying()) _sound.Pitch(speed);
}

void Melody::Stop() {
    if (_sound.IsPlaying()) _sound.Stop();
    if (_wasMusicMuted) AudioController::MuteStreams(StreamGroup::MUSIC, *_wasMusicMuted);
    _wasMusicMuted.reset();
}

}  // namespace nursery
