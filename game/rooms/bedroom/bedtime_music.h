#pragma once

namespace nursery::bedroom {

/// The bedroom's soft music: it plays quietly while the room is open, and the music of the rest of the game has its
/// own loudness back once the room is gone.
class BedtimeMusic {
public:
    /// As the room wakes.
    void Start();
    /// As the room is destroyed.
    void Stop() const;

private:
    float _volumeOutside = 1;
};

}  // namespace nursery::bedroom
