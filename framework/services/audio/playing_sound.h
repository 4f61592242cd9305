#pragma once

#include <cstddef>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/callback.h"

namespace nursery {

class AudioSource;
class AudioStream;
struct AudioMixerGroup;

/// A handle to one started sound: a small value, safe to copy and to keep for ever. It is bound while its sound plays
/// or is paused, and then equals `nullptr` for good; it never touches a later sound. On an unbound handle setters do
/// nothing and getters answer defaults. `co_await sound;` waits for its end, and `float(sound)` is its `TimeLeft`.
class PlayingSound {
public:
    /// The time that a sound which does not play is said to take.
    static constexpr float kNoSoundSeconds = 0.1f;

    /// What every start that plays nothing returns.
    static const PlayingSound Empty;

    PlayingSound() = default;
    PlayingSound(std::nullptr_t) {}
    /// Binds to the sound that the stream is playing now, if any.
    explicit PlayingSound(AudioStream& stream);

    /// True also while paused.
    bool IsPlaying() const { return Bound() != nullptr; }
    bool IsSequence() const;
    bool IsPaused() const;
    bool IgnoreListenerPause() const;
    AudioClipPtr Clip() const;
    float Length() const;
    /// A sequence always answers its whole length.
    float TimeLeft() const;
    explicit operator float() const { return TimeLeft(); }

    float Volume() const;
    bool Mute() const;
    bool Loop() const { return Loops() < 0; }
    int Loops() const;
    float Pitch() const;
    float Time() const;
    std::shared_ptr<AudioMixerGroup> MixerGroup() const;

    /// A negative volume means 1.
    PlayingSound Volume(float volume) const;
    PlayingSound Mute(bool mute) const;
    PlayingSound Loop(bool loop) const { return Loops(loop ? -1 : 0); }
    /// Negative repeats without end. Only a sequence takes a count above 1 once it has started.
    PlayingSound Loops(int repetitions) const;
    PlayingSound Pitch(float pitch) const;
    PlayingSound Time(float time) const;
    PlayingSound MixerGroup(std::shared_ptr<AudioMixerGroup> mixer_group) const;
    PlayingSound FadeVolume(float target, float duration, Action callback = nullptr) const;
    PlayingSound Pause(bool paused) const;

    /// Runs when the sound ends by itself, never when it is stopped. On an unbound handle it runs next frame.
    PlayingSound OnComplete(Action complete_action) const;
    /// Runs when the sound ends for any reason, before any completion. On an unbound handle it runs next frame.
    PlayingSound OnStop(Action stop_action) const;

    PlayingSound Stop() const;
    PlayingSound Stop(float fade_duration) const;

    /// For `co_await`. A handle without a sound also holds a routine for as long as a transition refuses new sounds.
    bool IsDone() const;
    PlayingSound Wait() const { return *this; }

    /// Unbinds this copy; the sound plays on.
    void Dispose() { _stream = nullptr; }
    /// Gives the source, if it is one of the group's own.
    bool TryGetSource(Ref<AudioSource>& source) const;

    /// Equal when both are unbound, or bound to the same sound.
    friend bool operator==(const PlayingSound& a, const PlayingSound& b) { return a.Bound() == b.Bound(); }
    /// True only when both are bound to the same sound.
    bool Equals(const PlayingSound& other) const { return IsPlaying() && *this == other; }
    std::size_t GetHashCode() const { return std::hash<const void*>()(Bound()); }

private:
    AudioStream* Bound() const;
    /// The same, but a handle that has lost its sound says so in the log.
    AudioStream* Checked() const;

    Ref<AudioStream> _stream;
    std::uint32_t _generation = 0;
    bool allowWarnings = false;
};

}  // namespace nursery
