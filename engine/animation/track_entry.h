#pragma once

#include <string_view>

namespace nursery {

/// A clip as it plays on a track. A plain value: it stays readable after the track has moved on.
struct TrackEntry {
    std::string_view name;  ///< Clips are never unloaded, so this is always valid.
    float length = 0;
    int track = 0;
    bool loops = false;
};

}  // namespace nursery
