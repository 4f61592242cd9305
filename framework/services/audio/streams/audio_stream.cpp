/*
 * Starts a sound on one audio source, watches it to its end and tears it down. Play applies the
 * handler's settings and then takes one of two paths, a single clip or a sequence, and both keep
 * their routine in sound_stop_monitor. A natural end arrives through CompleteStream, which itself
 * goes through Stop, so the teardown is in one place. A timed Stop fades first and calls the plain
 * Stop from the fade's callback.
 */
#include "framework/services/audio/streams/audio_stream.h"

#include "engine/core/clock.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/timing/coroutine_handler.h"
#include "framework/services/audio/audio_handler.h"
#include "framework/services/audio/audio_stream_container.h"
#include "framework/services/audio/streams/audio_sequence_stream.h"

// A sound's life from start to stop. Its settings and queries are in audio_stream_settings.cpp.

namespace nursery {

AudioStream::AudioStream(AudioSource& src, AudioStreamContainer& container) : _src(src), _container(container) {
    src.playOnEnable = false;
}

PlayingSound AudioStream::Play(const AudioHandler& handler, bool firstOnly) {
    if (!_src) {
        kAudioLog.Error("Play is called on null AudioSource");
        return PlayingSound::Empty;
    }
    _isPlaying = true;
    ReadSettings(handler);
    // The handle gets the handler's actions before the source starts, so they are in place however
    // soon the sound ends.
    const PlayingSound sound = handler.AddActionsTo(PlayingSound(*this));
    if (firstOnly) {
        PlaySingle(handler);
    } else {
        PlaySequence(handler);
    }
    return sound;
}

void AudioStream::ReadSettings(const AudioHandler& handler) {
    // Must come before SetPitch, which asks IgnoresListenerPause whether the time scale applies to
    // this sound.
    _src->ignoreListenerPause = handler.ignore_pause;
    SetOutputMixerGroup(handler.mixer_group);
    SetPitch(handler.pitch);
    SetMute(false);
    SetVolume(handler.volume);
}

void AudioStream::PlaySingle(const AudioHandler& handler) {
    const AudioClipPtr& clip = handler.audio_clips.front();
    _src->loop = handler.loop;
    _src->SetClip(clip);
    // The remainder keeps the start within the clip: 7.5 seconds into a clip of 3 starts at 1.5.
    if (clip && handler.start_time > 0) _src->SetPosition(std::fmod(handler.start_time, clip->Length()));
    _src->Play();
    if (!handler.loop && handler.managed_call_stop) StartSoundStopMonitor();
    LogClip("Play");
}

void AudioStream::PlaySequence(const AudioHandler& handler) {
    _src->loop = false;
    _src->Stop();
    sequence_playing = std::make_shared<AudioSequenceStream>(handler);
    if (kAudioLog.IsEnabled()) kAudioLog.Log("Playing sequence {}", sequence_playing->Describe());
    // The sequence's routine takes the monitor's slot, so KillSoundStopMonitor in Stop also ends
    // the rest of the sequence.
    sound_stop_monitor = CoroutineHandler::Start(AudioSequenceStream::Run(sequence_playing, shared_from_this()));
}

void AudioStream::StartSoundStopMonitor() {
    if (!sound_stop_monitor.IsRunning()) sound_stop_monitor = CoroutineHandler::Start(MonitorStop());
}

Routine AudioStream::MonitorStop() {
    co_await WaitForEndAudio();
    CompleteStream();
}

Routine AudioStream::WaitForEndAudio() {
    do {
        // A frame passes before the first test, and SetPitch runs again after each one so that the
        // source follows a changing time scale.
        co_await NextFrame();
        if (_container.HandleTimeScale()) SetPitch(pitch_self);
    } while (_src && (_src->IsPlaying() || _isPaused));
}

void AudioStream::CompleteStream() {
    if (!_isPlaying) return;
    // Stop clears OnComplete, so it is copied first. After Stop only this copy is used, and it is
    // raised once the OnStop actions have run.
    const Event<> completion = OnComplete;
    LogClip("Completed");
    Stop();
    Utils::Attempt("Audio On Complete", [&] { completion.Raise(); });
}

void AudioStream::Pause(bool pause) {
    if (!_src) return kAudioLog.Error("Pause is called on null AudioSource");
    if (!_isPlaying) return kAudioLog.Error("Pause is called on non-playing AudioStream");
    _isPaused = pause;
    _src->SetPaused(pause);
}

void AudioStream::Stop() {
    if (!_isPlaying) return;
    const auto self = shared_from_this();  // Leaving the group would otherwise end this stream mid-call.
    smooth_volume_change_action.Stop();
    KillSoundStopMonitor();
    sequence_playing.reset();
    if (!IsPooled()) _container.UnbindStream(*this);
    _isPlaying = _isPaused = false;
    // Raised before OnStop runs, so a sound started by a stop action gets a handle of the new
    // generation.
    ++_generation;
    StopSource();
    OnComplete.Clear();
    // Last, because a stop action may start the next sound on this very stream.
    OnStop.InvokeAndClear();
}

void AudioStream::StopSource() const {
    if (!_src) return kAudioLog.Log("Stop is called on null AudioSource");
    LogClip("Stopped");
    _src->SetClip(nullptr);
}

void AudioStream::Stop(float fade_duration) {
    // A fade on an idle stream would carry over to the next sound that it plays.
    if (!_isPlaying || !_src) return Stop();
    // With 0.4 seconds left, a fade of 2 seconds is cut to 0.4, while a looping sound keeps the
    // full 2.
    if (!_src->loop) fade_duration = std::min(fade_duration, GetTimeLeft());
    SetSmoothVolume(fade_duration, 0, Bind(this, [this] { Stop(); }));
}

void AudioStream::SetSmoothVolume(float duration, float target, Action callback) {
    smooth_volume_change_action.Stop();
    if (duration > 0 && volume_self != Clamp01(target)) {
        smooth_volume_change_action = CoroutineHandler::Start(Fade(duration, Clamp01(target), std::move(callback)));
        return;
    }
    if (duration <= 0) SetVolume(target);
    callback();
}

Routine AudioStream::Fade(float duration, float target, Action callback) {
    // From 0.8 to 0.2 in 3 seconds the rate is 0.2 a second. MoveTowards lands exactly on the
    // target, which is what lets the loop end on a test for equality.
    const float rate = std::abs(volume_self - target) / duration;
    while (volume_self != target) {
        SetVolume(
            MoveTowards(volume_self, target, rate * (IgnoresListenerPause() ? Time::UnscaledDelta() : Time::Delta())));
        co_await NextFrame();
    }
    callback();
}

}  // namespace nursery
