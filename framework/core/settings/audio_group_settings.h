#pragma once

#include <string>

namespace nursery {

/// One group of sounds, as the project settings describe it.
struct AudioGroupSettings {
    // The indices of the groups that the framework knows.
    static constexpr int FX = 0;
    static constexpr int VOICE = 1;
    static constexpr int MUSIC = 2;

    /// The name is part of the keys under which a group's volume and mute are saved.
    static std::string GetDefaultNameGroup(int index) {
        switch (index) {
            case FX: return "FX";
            case VOICE: return "VOICE";
            case MUSIC: return "MUSIC";
            default: return "Id " + std::to_string(index);
        }
    }

    /// It plays on through scene transitions.
    bool isMusicLike = false;
    bool isSoloGroup = false;
    float volume_multiplier = 1;
};

}  // namespace nursery
