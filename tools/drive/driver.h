#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/boot.h"
#include "engine/core/math.h"
#include "engine/render/pixels.h"
#include "engine/storage/temporary_folder.h"

namespace nursery {

struct DriverOptions {
    std::uint32_t seed = 1;
    /// Without a data folder the game gets a fresh one, which is removed afterwards.
    BootOptions boot;
    IVec2 size{1280, 720};
    int framesPerSecond = 60;
    /// The made-up device's language: "English" or "Russian".
    std::string language = "English";
    /// Reports a mobile platform, with `ScriptedPhone::Current` behind its services.
    bool isPhone = false;
    /// Boots and plays as the window does, for timing: work on other threads takes as long as it does, so what the
    /// game does may not replay exactly, and every frame is drawn and takes at least its step of real time.
    bool isTimed = false;
};

struct Timings {
    double median = 0;
    double p99 = 0;
    double max = 0;
};

struct BenchResult {
    Timings updateMs;
    Timings frameMs;
    int drawCalls = 0;
    /// The most pixels that a frame covered, each as often as it was covered, as a share of the window's.
    double screensDrawn = 0;
    double textureMib = 0;  ///< On the GPU, at the end.
};

/// The real game without a window or a sound card, on a fixed step. There can be one in a process.
/// Places are window pixels from the top left. Touches and keys take effect in the next frame.
class Driver {
public:
    explicit Driver(DriverOptions options = {});
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    const DriverOptions& options() const { return _options; }
    float FrameSeconds() const { return 1.0f / static_cast<float>(_options.framesPerSecond); }
    /// The number of frames that last that long; at least one for any time above 0.
    int FramesIn(float seconds) const;

    /// No frames run while the system has sent the game away, or after it has asked to quit. Timed, each is drawn and
    /// takes at least its step of real time, as in the window.
    void Step();
    void Wait(float seconds);

    void Down(Vec2 place, int finger = 0);
    void Move(Vec2 place, int finger = 0);
    void Up(int finger = 0);
    void Back();
    void Pause();
    void Resume();
    void Resize(IVec2 size);

    /// Draws the frame as it stands, without running one.
    Pixels Picture();
    void Shot(const std::filesystem::path& file) { SavePng(Picture(), file); }
    BenchResult Bench(float seconds);

    /// Quits as the game does. Only the first call counts.
    void Quit();

private:
    void StepAsTheWindowDoes();

    DriverOptions _options;
    std::optional<TemporaryFolder> _temporaryFolder;
    bool _hasQuit = false;
};

}  // namespace nursery
