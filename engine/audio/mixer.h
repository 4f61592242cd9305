#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/voice.h"

namespace nursery {

/// An open OpenAL device and its voices. At most one exists at a time.
class Mixer {
public:
    static constexpr size_t kMaxVoices = 32;

    /// Null for `Silent`, and when the device cannot be opened.
    static std::unique_ptr<Mixer> Open(AudioOutput output);
    ~Mixer();

    /// Null while all are busy.
    Voice* FindFreeVoice();

    void SetSuspended(bool suspended);

    /// Lets time pass on a loopback device; a sound card keeps its own.
    void Render(double seconds);
    std::vector<float> TakeSamples();

private:
    struct Device;

    Mixer(std::unique_ptr<Device> device, bool isLoopback);

    std::unique_ptr<Device> _device;
    std::deque<Voice> _voices;
    bool _isLoopback;
    double _samplesOwed = 0.0;
    std::vector<float> _samples;
};

}  // namespace nursery
