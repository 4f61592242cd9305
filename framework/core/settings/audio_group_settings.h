#pragma once

namespace nursery {

/// One group of sounds, as the project settings describe it.
struct AudioGroupSettings {
    /// It plays on through scene transitions.
    bool isMusicLike = false;
    bool isSoloGroup = false;
    float volume_multiplier = 1;
};

}  // namespace nursery
