#pragma once

namespace nursery {

/// The ear: one volume and one pause over every source.
class AudioListener {
public:
    static float Volume() { return _volume; }
    /// Clamped to 0..1.
    static void SetVolume(float volume) { _volume = volume > 0.0f ? (volume < 1.0f ? volume : 1.0f) : 0.0f; }

    static bool IsPaused() { return _isPaused; }
    /// Holds every source in place, except those that ignore the listener's pause. They still count as playing.
    static void SetPaused(bool paused) { _isPaused = paused; }

private:
    static inline float _volume = 1.0f;
    static inline bool _isPaused = false;
};

}  // namespace nursery
