#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/ogg_decoder.h"

namespace nursery {

/// One channel of the mixer: it streams a clip through a short queue of buffers. It needs an open `Mixer`.
class Voice {
public:
    struct Settings {
        float gain = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool held = false;
    };

    Voice();
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// Takes up `clip`, which is heard from the next `Update`.
    void Begin(AudioClipPtr clip, double fromSeconds);

    /// Applies the settings and tops the queue up.
    void Update(const Settings& settings);

    /// Falls silent and becomes free.
    void Cut();

    /// Becomes free once the queue has run out. A sound card lags a little behind the game's clock, and cutting at
    /// the reckoned end would clip the last syllable.
    void RingOut();

    bool IsFree() const;

private:
    static constexpr int kBufferCount = 6;

    void Refill(bool loop);
    bool QueueNext(bool loop);
    bool IsSounding() const;

    unsigned _source = 0;
    std::array<unsigned, kBufferCount> _buffers{};
    int _nextBuffer = 0;
    int _queued = 0;
    bool _hasWrapped = false;
    AudioClipPtr _clip;
    std::optional<OggDecoder> _decoder;
};

}  // namespace nursery
