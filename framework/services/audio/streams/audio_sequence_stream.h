#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/routine.h"

namespace nursery {

class AudioHandler;
class AudioStream;

/// Clips played one after another on one stream, with pauses before them. Missing clips are skipped.
class AudioSequenceStream {
public:
    explicit AudioSequenceStream(const AudioHandler& handler);

    /// The passes left: negative is without end, and 0 is one.
    int repeats;
    const float length;

    /// Plays every pass and completes the stream. It keeps both alive, since completing makes them let go.
    static Routine Run(std::shared_ptr<AudioSequenceStream> sequence, std::shared_ptr<AudioStream> stream);

    bool Holds(std::string_view clip_name) const;
    std::string Describe() const;

private:
    Routine PlayPass(AudioStream& stream) const;
    static Routine PlayClip(AudioStream& stream, AudioClipPtr clip);

    std::vector<AudioClipPtr> _clips;
    std::vector<float> _intervals;
};

}  // namespace nursery
