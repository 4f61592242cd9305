#pragma once

#include "framework/services/audio/audio_controller.h"

namespace nursery::hub {

/// Starts the effect looping, unless the handle's sound is still playing.
inline void StartLoop(PlayingSound& handle, std::string_view name, float volume = 1) {
    if (!handle.IsPlaying()) handle = AudioController::PlaySound(name, StreamGroup::FX, volume, /*loop=*/true);
}

inline void StopLoop(const PlayingSound& handle) {
    if (handle.IsPlaying()) handle.Stop();
}

}  // namespace nursery::hub
