#pragma once

#include <string>
#include <vector>

namespace nursery {

/// Where sound goes. What plays, and for how long, is reckoned on the game's unscaled clock and never asked of the
/// output, so the game runs alike with any of them.
enum class AudioOutput {
    Silent,    ///< Nothing is decoded or mixed.
    Speakers,  ///< The sound card; silent, after a warning, where there is none.
    Loopback,  ///< Mixed into memory in step with the frames, for `Audio::TakeSamples`.
};

/// The sound system as the app and the frame loop see it. It starts `Silent`.
class Audio {
public:
    static constexpr int kLoopbackRate = 44100;

    /// Changes the output. Sounds that are playing carry on where they are.
    static void SetOutput(AudioOutput output);

    /// Stops and restarts the sound card while no frames run.
    static void SetSuspended(bool suspended);

    /// At the start of a frame: moves every sound on and ends those that are over.
    static void Advance(float unscaledSeconds);

    /// At the end of a frame: makes the output sound as the sources now say.
    static void Mix();

    /// The clip names of the sources that are playing, oldest first, muted ones included.
    static std::vector<std::string> PlayingNames();

    /// The mono samples (-1..1, at `kLoopbackRate`) that the loopback output has rendered since the last call.
    static std::vector<float> TakeSamples();
};

}  // namespace nursery
