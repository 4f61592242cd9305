#pragma once

namespace nursery {

class SplashMovie {
public:
    /// First-wave start-up hook: plays the settings' movie, if there is one. Since it loads the settings, the second
    /// wave always finds the start-up switch as they set it.
    static void Play();
};

}  // namespace nursery
