#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/services/audio/playing_sound.h"
#include "framework/services/audio/stream_group.h"

namespace nursery {

class AudioStreamContainer;

/// A request for a sound, built by chained calls and then started:
/// `AudioController::Play({"tg-1", "tg-2"}).Group(StreamGroup::VOICE).AllowDuplicate(false).Start()`.
/// While its sound plays, setters go on to the sound. Keep the `PlayingSound`, not a reference to the request.
class AudioHandler {
public:
    AudioHandler() = default;
    explicit AudioHandler(std::vector<AudioClipPtr> clips) : audio_clips(std::move(clips)) {}

    // Only before the start; afterwards each is a logged error.
    AudioHandler& Group(AudioGroupIndexAttribute index);
    AudioHandler& Group(StreamGroup group) { return Group(static_cast<int>(group)); }
    AudioHandler& LikeVoice() { return Group(StreamGroup::VOICE); }
    AudioHandler& LikeMusic() { return Group(StreamGroup::MUSIC); }
    AudioHandler& IgnorePause(bool ignore);
    /// The pause before each clip, the first included. One more entry is a pause after the last.
    AudioHandler& Intervals(std::vector<float> pauses);
    /// Adds to the pauses that there are, entry by entry; without any, takes these.
    AudioHandler& AddIntervals(std::vector<float> pauses);
    /// With false, a start takes over the same clip if the group is playing it already.
    AudioHandler& AllowDuplicate(bool allowed);
    AudioHandler& StartTime(float seconds);
    /// The sound then holds its stream until it is stopped, and never completes.
    AudioHandler& DisableManagedStopCall();

    /// A negative volume means 1.
    AudioHandler& Volume(float value);
    AudioHandler& Loop(bool loops) { return Loops(loops ? -1 : 0); }
    /// Negative repeats without end; 0 and 1 both mean one pass.
    AudioHandler& Loops(int repetitions);
    AudioHandler& Pitch(float value);
    AudioHandler& MixerGroup(std::shared_ptr<AudioMixerGroup> group);
    AudioHandler& OnComplete(Action action);
    AudioHandler& OnStop(Action action);

    bool Loop() const { return loop; }
    float Pitch() const { return pitch; }
    float Volume() const { return volume; }

    /// Always gives a handle: the empty one when nothing plays. A caller who supplies the source must stop the sound
    /// before destroying it.
    PlayingSound Start(Ref<AudioSource> source = nullptr);
    PlayingSound Play(Ref<AudioSource> source = nullptr) { return Start(source); }
    /// Starts it unless its sound is playing.
    PlayingSound Playing() { return isSoundStarted() ? playingSound : Start(); }
    PlayingSound Wait() { return Playing(); }
    /// Starts it like `Playing`, and gives the seconds to wait for its end.
    explicit operator float();

    /// Says it in the voice group, calling `animation_action` with true now and with false on completion. While
    /// voices are muted, nothing happens and there is no handle at all.
    std::optional<PlayingSound> StartPhrase(const Callback<bool>& animation_action = nullptr);

    bool isSoundStarted() const { return playingSound.IsPlaying(); }
    /// One pass of the clips with the pauses before them, and a little to spare.
    float CalculateFullLength() const;

    // Older spellings.
    AudioHandler& SetVolume(float value = 1) { return Volume(value); }
    AudioHandler& SetLoop(bool loops = false) { return Loop(loops); }
    AudioHandler& SetPitch(float value = 1) { return Pitch(value); }
    AudioHandler& SetIgnorePause(bool ignore = false) { return IgnorePause(ignore); }
    AudioHandler& SetIntervals(std::vector<float> pauses) { return Intervals(std::move(pauses)); }
    AudioHandler& SetMixerGroup(std::shared_ptr<AudioMixerGroup> group) { return MixerGroup(std::move(group)); }
    /// These two have no effect.
    AudioHandler& Source(Ref<AudioSource> /*custom_source*/) { return *this; }
    AudioHandler& DisableWarning() { return *this; }

private:
    friend class AudioSequenceStream;
    friend class AudioStream;

    bool CheckAllowSetBefore(std::string_view name) const;
    PlayingSound StartRefused() const;
    PlayingSound StartIn(AudioStreamContainer& group, Ref<AudioSource> source);
    std::optional<PlayingSound> FindDuplicate(const AudioStreamContainer& group) const;
    PlayingSound TakeOver(PlayingSound sound) const;
    PlayingSound AddActionsTo(PlayingSound sound) const;

    bool loop = false;
    float volume = 1;
    AudioGroupIndexAttribute stream_group_id = 0;
    bool duplicates_allowed = true;
    bool ignore_pause = false;
    bool managed_call_stop = true;
    int repeats = 0;
    float pitch = 1;
    float start_time = 0;
    std::vector<float> intervals;
    std::shared_ptr<AudioMixerGroup> mixer_group;
    std::vector<Action> complete_action;
    std::vector<Action> stop_action;
    std::vector<AudioClipPtr> audio_clips;
    PlayingSound playingSound;
};

}  // namespace nursery
