#pragma once

#include <optional>

#include "framework/services/audio/playing_sound.h"

namespace nursery {

/// The tune of the mobiles and the music boxes, which plays as fast as the toy turns and in place of the room's music.
/// Its owner stops it when it is disabled, so that leaving the room does not leave the music muted.
class Melody {
public:
    void MuteMusic();
    /// It stands still until it is given a speed.
    void Start(float volume);
    void SetSpeed(float speed) const;
    /// Also gives the music back, unless that was muted before.
    void Stop();

private:
    PlayingSound _sound;
    std::optional<bool> _wasMusicMuted;
};

}  // namespace nursery
