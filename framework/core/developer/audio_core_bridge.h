#pragma once

#include "engine/core/callback.h"

namespace nursery {

/// Lets the developer menu reach the audio groups, which belong to a higher layer.
class AudioCoreBridge {
public:
    /// Set by `app/`: makes every group follow the time scale, or not.
    static inline Callback<bool> setHandleTimeScale;

    static void ChangeHandleTimeScaleForAudio(bool handle) {
        try {
            setHandleTimeScale(handle);
        } catch (const std::exception&) {
            // The tester only loses the matching pitch, and the overlay must not add to the errors that it counts.
        }
    }
};

}  // namespace nursery
