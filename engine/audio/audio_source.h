#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace nursery {

class Mixer;
class Voice;

/// A volume that several sources can be sent through.
struct AudioMixerGroup {
    float volume = 1.0f;
};

/// Plays one clip at a time, on the unscaled clock. Any number may play; those beyond the mixer's voices run on
/// unheard until one is free. It stops when it is disabled, deactivated or destroyed.
class AudioSource final : public Component {
public:
    /// Heard as 0..1.
    float volume = 1.0f;
    /// The speed. At 0 the sound is held silent and in place, and still counts as playing.
    float pitch = 1.0f;
    bool loop = false;
    /// Time runs on.
    bool mute = false;
    bool ignoreListenerPause = false;
    bool playOnEnable = false;
    std::shared_ptr<AudioMixerGroup> mixerGroup;

    const AudioClipPtr& Clip() const { return _clip; }
    /// Stops what is playing.
    void SetClip(AudioClipPtr clip);

    /// Starts the clip: from the position set since the last stop, or else from its beginning. Nothing happens
    /// without a clip or while the source is not active and enabled.
    void Play();
    /// The position goes back to 0, as it does at the clip's end.
    void Stop();
    void SetPaused(bool isPaused);

    /// True straight after `Play` and under the listener's pause; false under its own pause and at the clip's end.
    bool IsPlaying() const { return _state == State::Playing; }
    bool IsPaused() const { return _state == State::Paused; }

    /// Seconds into the clip.
    float Position() const { return static_cast<float>(_position); }
    void SetPosition(float seconds);

private:
    friend class Audio;

    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// The sources that are playing or paused, oldest first.
    static std::vector<AudioSource*>& Started();

    bool IsHeld() const;
    /// Answers whether the clip is over.
    bool Advance(float seconds);
    void Mix(Mixer& mixer);
    void Finish();
    void CutVoice();

    AudioClipPtr _clip;
    State _state = State::Stopped;
    double _position = 0;
    Voice* _voice = nullptr;
};

}  // namespace nursery
