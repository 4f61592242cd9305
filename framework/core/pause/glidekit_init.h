#pragma once

namespace nursery {

/// Makes the tweens obey the game's pause, even those that run in real time.
class GlidekitInit {
public:
    /// Start-up hook.
    static void InitDefault();

    /// Resuming plays exactly the tweens that pausing found playing.
    static void OnPause(bool paused);
};

}  // namespace nursery
