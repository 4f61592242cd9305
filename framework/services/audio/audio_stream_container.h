#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/job_handle.h"
#include "framework/core/events/safe_event.h"
#include "framework/core/settings/audio_group_settings.h"
#include "framework/services/audio/playing_sound.h"

namespace nursery {

class SceneObject;

/// One audio group: a pool of streams that grows on demand, with a common volume and mute. It lasts for the run.
/// Clip names compare without regard to case.
class AudioStreamContainer {
public:
    /// Lets an outside player count sounds of its own. The name is empty where all sounds are meant.
    using CounterCallback = Event<std::string_view, int&>;

    AudioStreamContainer(AudioGroupSettings settings, std::string name);
    AudioStreamContainer(const AudioStreamContainer&) = delete;
    AudioStreamContainer& operator=(const AudioStreamContainer&) = delete;

    CounterCallback OnSoundPlayingRequest;
    CounterCallback OnStopSound;
    /// Carries `VolumeMultiplierForStreams`.
    Event<float> OnGroupVolumeChanged;
    SafeEvent<bool> OnGroupMuted;

    float Volume() const { return volume; }
    float VolumeMultiplierForStreams() const { return volume * group_settings.volume_multiplier; }
    /// Does not cancel a running fade.
    void SetVolume(float volume, bool save_prefs = false);
    /// Fades in coarse steps of real time.
    void SetVolume(float volume, float duration, bool save_prefs = false);

    bool IsMuted() const { return mute; }
    /// Muted sounds run on.
    void Mute(bool param, bool save_prefs = false);

    bool IsMusicLike() const { return group_settings.isMusicLike; }
    /// A new sound in a solo group stops the others, except those whose completion somebody waits for.
    bool Solo() const { return solo_playing; }
    void SetSolo(bool isSolo) { solo_playing = isSolo; }
    /// Whether pitch follows the game's time scale.
    bool HandleTimeScale() const { return handle_time_scale; }
    void SetHandleTimeScale(bool handles);

    /// Also stops sequences that hold the clip. Answers how many sounds it stopped.
    int StopSound(std::string_view snd_name, float fade_duration = 0);
    void StopSounds(float fade_duration = 0);
    void Release() { StopSounds(); }

    bool IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence = false) const;
    bool IsSoundPlayingAny() const;
    std::optional<PlayingSound> GetPlaying(std::string_view snd_name) const;
    std::vector<PlayingSound> GetAllPlaying() const;

    // For requests and streams.

    void OnPrepareNewSound();
    /// An idle stream of the pool, which grows if there is none.
    AudioStream& GetEmpty();
    /// A new stream on that source.
    AudioStream& BindStream(AudioSource& source);
    void UnbindStream(const AudioStream& stream);
    SceneObject& Holder() const { return *src_parent; }

private:
    std::vector<PlayingSound> FindPlaying(std::string_view snd_name) const;
    /// Raises a hook and answers the counter as its listeners left it.
    int Count(const CounterCallback& hook, std::string_view snd_name, int counter) const;
    template <class Code>
    void Attempt(Code code) const;
    void SaveVolume(float volume) const;
    Routine FadeVolume(float target, float duration);

    std::string stream_type_name;
    AudioGroupSettings group_settings;
    Ref<SceneObject> src_parent;
    std::vector<std::shared_ptr<AudioStream>> elements;
    float volume;
    bool mute;
    bool solo_playing;
    bool handle_time_scale = false;
    RoutineHandle fadeVolumeAction;
};

}  // namespace nursery
