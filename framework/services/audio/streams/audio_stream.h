#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "framework/core/events/safe_event.h"
#include "framework/services/audio/playing_sound.h"

namespace nursery {

class AudioHandler;
class AudioSequenceStream;
class AudioStreamContainer;

/// One audio source of a group, playing one clip or one sequence at a time. Game code reaches it only through a
/// `PlayingSound`. A source that a caller supplied may be destroyed at any time, so every use tests it.
class AudioStream final : public Object, public std::enable_shared_from_this<AudioStream> {
public:
    AudioStream(AudioSource& src, AudioStreamContainer& container);

    /// Run once, after `OnStop`, when the sound ends by itself.
    Event<> OnComplete;
    /// Run once when the sound ends for any reason.
    SafeEvent<> OnStop;

    PlayingSound Play(const AudioHandler& handler, bool firstOnly);
    void Pause(bool pause);
    void Stop();
    /// The fade of a sound that does not loop is no longer than the time it has left.
    void Stop(float fade_duration);
    void CompleteStream();

    void SetVolume(float volume);
    void SetSmoothVolume(float duration, float target, Action callback);
    void OnGroupVolume(float volume) const;
    void SetMute(bool mute);
    void SetPitch(float pitch);
    void SetLoops(int repetitions);
    void SetOutputMixerGroup(std::shared_ptr<AudioMixerGroup> group) const;

    explicit operator bool() const { return static_cast<bool>(_src); }
    Ref<AudioSource> Source() const { return _src; }
    /// Changes whenever a sound ends, which unbinds all its handles.
    std::uint32_t Generation() const { return _generation; }
    /// True also while paused.
    bool IsPlaying() const { return _isPlaying; }
    bool IsPaused() const { return _isPaused; }
    bool IsSequence() const { return sequence_playing != nullptr; }
    bool IgnoresListenerPause() const { return _src && _src->ignoreListenerPause; }
    bool IsAttachedTo(const SceneObject& object) const { return _src && &_src->object() == &object; }
    bool IsPooled() const;
    bool IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence) const;

    // The sound's own settings, before the group's.
    float GetVolume() const { return volume_self; }
    bool IsMuted() const { return mute_self; }
    float GetPitch() const { return pitch_self; }
    int GetLoops() const;

    AudioClipPtr GetClip() const { return _src ? _src->Clip() : nullptr; }
    std::string_view GetClipName() const;
    float GetLength() const;
    float GetTimeLeft() const;

    void StartSoundStopMonitor();
    void KillSoundStopMonitor() const { sound_stop_monitor.Stop(); }
    /// Waits until the source's clip has ended or the source is gone. A paused sound has not ended.
    Routine WaitForEndAudio();

    /// Silent unless it is an error or the settings ask for it.
    void LogClip(std::string_view msg, bool error = false) const;

private:
    void ReadSettings(const AudioHandler& handler);
    void PlaySingle(const AudioHandler& handler);
    void PlaySequence(const AudioHandler& handler);
    void StopSource() const;
    Routine MonitorStop();
    Routine Fade(float duration, float target, Action callback);

    Ref<AudioSource> _src;
    AudioStreamContainer& _container;
    std::uint32_t _generation = 0;
    bool _isPlaying = false;
    bool _isPaused = false;
    bool mute_self = false;
    float volume_self = 1;
    float pitch_self = 1;
    std::shared_ptr<AudioSequenceStream> sequence_playing;
    RoutineHandle sound_stop_monitor;  // Of a single clip, or else the routine that plays the sequence.
    RoutineHandle smooth_volume_change_action;
};

}  // namespace nursery
