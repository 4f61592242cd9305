#pragma once

#include <string>

namespace nursery {

enum class StartupWave { BeforeFirstScene, AfterFirstScene };

/// Stands for the first wave where a hook is added; its argument makes no difference.
constexpr StartupWave AwakeStaticAttribute(bool /*before_all*/ = false) {
    return StartupWave::BeforeFirstScene;
}

/// The functions that start the framework and the game. `app/` adds them and runs the two waves.
class StartupHooks {
public:
    /// `name` is what the log calls the hook.
    static void Add(StartupWave wave, std::string name, void (*hook)());

    /// Runs each hook of the wave once. One that fails, or that the start-up switch stops, is logged and the others
    /// still run. No hook may rely on another of its wave.
    static void Run(StartupWave wave);
};

}  // namespace nursery
