#pragma once

#include <string>
#include <vector>

namespace nursery {

/// A sound, and the seconds to wait before it.
struct AnimationSound {
    std::string _soundName;
    float _delay = 0;
};

/// Clips that play one after the other.
struct AnimationsSequenceData {
    std::vector<std::string> _animationsNames;
};

}  // namespace nursery
