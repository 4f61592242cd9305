/*
 * Collects the settings of a sound and starts it, after which the same object steers the playing
 * sound. `Start` ends in one of four ways: an empty sound, a refusal, the takeover of a duplicate,
 * or a new stream in the group. Before the start, setters store their value. Afterwards volume,
 * loops, pitch, mixer group and actions go to `playingSound`, while settings that only a start can
 * use are logged and ignored.
 */
#include "framework/services/audio/audio_handler.h"

#include "engine/core/clock.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/timing/delayed_call_handler.h"
#include "framework/services/audio/audio_controller_base.h"
#include "framework/services/audio/streams/audio_stream.h"

namespace nursery {
namespace {

constexpr float kRefusedStopDelay = 1.0f;

}  // namespace

// False tells the setter to leave its field alone. The setter still returns the handler, so a late
// call does not break the chain.
bool AudioHandler::CheckAllowSetBefore(std::string_view name) const {
    if (isSoundStarted()) kAudioLog.Error("Can't be changed {} after start", name);
    return !isSoundStarted();
}

AudioHandler& AudioHandler::Group(AudioGroupIndexAttribute index) {
    if (CheckAllowSetBefore("Group")) stream_group_id = index;
    return *this;
}

AudioHandler& AudioHandler::IgnorePause(bool ignore) {
    if (CheckAllowSetBefore("Ignore Pause")) ignore_pause = ignore;
    return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> pauses) {
    if (CheckAllowSetBefore("Intervals")) intervals = std::move(pauses);
    return *this;
}

// Adds pause by pause, where `Intervals` replaces the list: {0, 0.75, 1} plus {0.5, 0.5} gives
// {0.5, 1.25, 1}. Additions beyond the existing list are dropped, but an empty list takes them
// all.
AudioHandler& AudioHandler::AddIntervals(std::vector<float> pauses) {
    if (pauses.empty() || !CheckAllowSetBefore("Intervals")) return *this;
    if (intervals.empty()) return Intervals(std::move(pauses));
    for (size_t i = 0; i < std::min(intervals.size(), pauses.size()); ++i) intervals[i] += pauses[i];
    return *this;
}

AudioHandler& AudioHandler::AllowDuplicate(bool allowed) {
    if (CheckAllowSetBefore("AllowDuplicate")) duplicates_allowed = allowed;
    return *this;
}

AudioHandler& AudioHandler::StartTime(float seconds) {
    if (CheckAllowSetBefore("StartTime")) start_time = seconds;
    return *this;
}

AudioHandler& AudioHandler::DisableManagedStopCall() {
    managed_call_stop = false;
    return *this;
}

AudioHandler& AudioHandler::Volume(float value) {
    if (isSoundStarted()) {
        playingSound.Volume(value);
    } else {
        volume = value < 0 ? 1 : value;
    }
    return *this;
}

AudioHandler& AudioHandler::Loops(int repetitions) {
    if (isSoundStarted()) {
        playingSound.Loops(repetitions);
    } else {
        // Both fields are kept because a takeover gives `repeats` to a sequence and `loop` to a
        // single clip. -1 means endless, and 3 stores `loop` as false and `repeats` as 3.
        loop = repetitions < 0;
        repeats = repetitions;
    }
    return *this;
}

AudioHandler& AudioHandler::Pitch(float value) {
    if (isSoundStarted()) {
        playingSound.Pitch(value);
    } else {
        pitch = value;
    }
    return *this;
}

AudioHandler& AudioHandler::MixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    if (isSoundStarted()) {
        playingSound.MixerGroup(std::move(group));
    } else {
        mixer_group = std::move(group);
    }
    return *this;
}

AudioHandler& AudioHandler::OnComplete(Action action) {
    if (isSoundStarted()) {
        playingSound.OnComplete(std::move(action));
    } else {
        complete_action.push_back(std::move(action));
    }
    return *this;
}

AudioHandler& AudioHandler::OnStop(Action action) {
    if (isSoundStarted()) {
        playingSound.OnStop(std::move(action));
    } else {
        stop_action.push_back(std::move(action));
    }
    return *this;
}

PlayingSound AudioHandler::Start(Ref<AudioSource> source) {
    // This check comes first because `FindDuplicate` reads the front clip.
    if (audio_clips.empty()) return playingSound = AddActionsTo(PlayingSound::Empty);
    // A refusal, like a missing group below, leaves `playingSound` and the settings untouched, so
    // the request can be started again later.
    if (!AudioControllerBase::IsValidPlay()) return StartRefused();
    AudioStreamContainer* group = AudioControllerBase::GetGroup(stream_group_id);
    if (!group) return PlayingSound::Empty;
    const std::optional<PlayingSound> duplicate = FindDuplicate(*group);
    return playingSound = duplicate ? TakeOver(*duplicate) : StartIn(*group, source);
}

// The completion is dropped on purpose: it would carry on a scene that is being left.
PlayingSound AudioHandler::StartRefused() const {
    for (const Action& action : stop_action) {
        // Scheduled instead of called, so a stop action does not run before the caller has the
        // result of `Start`.
        if (action) DelayedCallHandler::DelayedCallScaled(action, kRefusedStopDelay, /*undestroyable=*/false);
    }
    return PlayingSound::Empty;
}

PlayingSound AudioHandler::StartIn(AudioStreamContainer& group, Ref<AudioSource> source) {
    group.OnPrepareNewSound();
    AudioStream& stream = source ? group.BindStream(*source) : group.GetEmpty();
    // True for one clip without intervals, even an endless one, whose `repeats` is negative. Two
    // repeats or an interval of 0 already make it false.
    const bool firstOnly = audio_clips.size() <= 1 && repeats <= 1 && intervals.empty();
    const PlayingSound sound = stream.Play(*this, firstOnly);
    // Must follow `Play`, which receives them with `*this`. Left in place, they would be handed
    // over again by another `Start`.
    complete_action.clear();
    return sound;
}

// Compares only the name of the first clip, and only within this group.
std::optional<PlayingSound> AudioHandler::FindDuplicate(const AudioStreamContainer& group) const {
    if (duplicates_allowed || !audio_clips.front()) return std::nullopt;
    return group.GetPlaying(audio_clips.front()->Name());
}

// Uses no new stream, so a source given to `Start` plays no part. Intervals and start time are not
// applied either.
PlayingSound AudioHandler::TakeOver(PlayingSound sound) const {
    AddActionsTo(sound).Volume(volume).Pitch(pitch).MixerGroup(mixer_group);
    return sound.IsSequence() ? sound.Loops(repeats) : sound.Loop(loop);
}

PlayingSound AudioHandler::AddActionsTo(PlayingSound sound) const {
    for (const Action& action : complete_action) sound.OnComplete(action);
    for (const Action& action : stop_action) sound.OnStop(action);
    return sound;
}

// Converting a request that has not started starts it and gives the full length. Later conversions
// give the time left.
AudioHandler::operator float() {
    return isSoundStarted() ? playingSound.TimeLeft() : Start().Length();
}

std::optional<PlayingSound> AudioHandler::StartPhrase(const Callback<bool>& animation_action) {
    if (!isSoundStarted()) LikeVoice();
    const AudioStreamContainer* group = AudioControllerBase::GetGroup(stream_group_id);
    // Leaves before the animation is switched on, as a muted phrase has no completion to switch it
    // off.
    if (group && group->IsMuted()) return std::nullopt;
    if (animation_action) {
        animation_action(true);
        // Captures a copy, because the caller's callback may be gone when the sound ends.
        OnComplete(Unowned([animation_action] { animation_action(false); }));
    }
    return Playing();
}

// Measures one pass, without repeats. Clips of 2 and 3 seconds with intervals {0, 0.75} at pitch 2
// add 1 + 0.75 + 1.5 = 3.25 seconds, plus one frame time per clip. A negative pitch counts by its
// size, and a null clip adds only its interval.
float AudioHandler::CalculateFullLength() const {
    float total = PlayingSound::kNoSoundSeconds;
    for (size_t i = 0; i < audio_clips.size(); ++i) {
        if (i < intervals.size()) total += intervals[i];
        if (audio_clips[i]) total += audio_clips[i]->Length() / std::abs(pitch) + Time::Delta();
    }
    return total;
}

}  // namespace nursery
