/*
 * Ties a copyable handle to one sound of a stream that may play others later. The handle keeps the
 * stream together with the generation it had at binding, and `Bound` compares the two before the
 * stream is used. `Checked` does the same with a log entry for a lost sound; stops, added actions
 * and a few getters use the silent `Bound`, since coming too late is normal for them.
 */
#include "framework/services/audio/playing_sound.h"

#include "framework/core/logging/quv_debug.h"
#include "framework/core/timing/next_frame_call.h"
#include "framework/services/audio/audio_controller_base.h"
#include "framework/services/audio/streams/audio_stream.h"

namespace nursery {

// Has no stream and leaves `allowWarnings` false, so using it fills no log.
const PlayingSound PlayingSound::Empty;

// An idle stream gives the same silent, unbound handle as `Empty`. Its generation is stored too
// but does not matter, as `Bound` tests the pointer first.
PlayingSound::PlayingSound(AudioStream& stream)
    : _stream(stream.IsPlaying() ? &stream : nullptr),
      _generation(stream.Generation()),
      allowWarnings(stream.IsPlaying()) {}

// A handle taken at generation 7 answers null once the stream is at 8, even if that stream is
// playing again.
AudioStream* PlayingSound::Bound() const {
    return _stream && _stream->Generation() == _generation ? _stream.get() : nullptr;
}

AudioStream* PlayingSound::Checked() const {
    if (!Bound() && allowWarnings) kAudioLog.Log("Can not access the stream because it is already completed!");
    return Bound();
}

bool PlayingSound::IsSequence() const {
    // Once `Bound` or `Checked` has answered non-null, `_stream` itself can be used for the rest
    // of the expression.
    return Bound() && _stream->IsSequence();
}

bool PlayingSound::IsPaused() const {
    return Checked() && _stream->IsPaused();
}

bool PlayingSound::IgnoreListenerPause() const {
    return Checked() && _stream->IgnoresListenerPause();
}

AudioClipPtr PlayingSound::Clip() const {
    return Bound() ? _stream->GetClip() : nullptr;
}

float PlayingSound::Length() const {
    return Bound() ? _stream->GetLength() : kNoSoundSeconds;
}

float PlayingSound::TimeLeft() const {
    return Checked() ? _stream->GetTimeLeft() : kNoSoundSeconds;
}

float PlayingSound::Volume() const {
    // The default of 1 is what a new `AudioHandler` starts with; the same goes for the defaults of
    // `Loops` and `Pitch`.
    return Checked() ? _stream->GetVolume() : 1;
}

bool PlayingSound::Mute() const {
    return Checked() && _stream->IsMuted();
}

int PlayingSound::Loops() const {
    return Checked() ? _stream->GetLoops() : 0;
}

float PlayingSound::Pitch() const {
    return Checked() ? _stream->GetPitch() : 1;
}

float PlayingSound::Time() const {
    // A bound stream can still be without a source, so both are tested.
    return Checked() && _stream->Source() ? _stream->Source()->Position() : 0;
}

std::shared_ptr<AudioMixerGroup> PlayingSound::MixerGroup() const {
    return Checked() && _stream->Source() ? _stream->Source()->mixerGroup : nullptr;
}

PlayingSound PlayingSound::Volume(float volume) const {
    if (Checked()) _stream->SetVolume(volume < 0 ? 1 : volume);
    return *this;
}

PlayingSound PlayingSound::Mute(bool mute) const {
    if (Checked()) _stream->SetMute(mute);
    return *this;
}

PlayingSound PlayingSound::Loops(int repetitions) const {
    if (Checked()) _stream->SetLoops(repetitions);
    return *this;
}

PlayingSound PlayingSound::Pitch(float pitch) const {
    if (Checked()) _stream->SetPitch(pitch);
    return *this;
}

PlayingSound PlayingSound::Time(float time) const {
    if (Checked() && _stream->Source()) _stream->Source()->SetPosition(time);
    return *this;
}

PlayingSound PlayingSound::MixerGroup(std::shared_ptr<AudioMixerGroup> mixer_group) const {
    if (Checked()) _stream->SetOutputMixerGroup(std::move(mixer_group));
    return *this;
}

PlayingSound PlayingSound::FadeVolume(float target, float duration, Action callback) const {
    if (Checked()) _stream->SetSmoothVolume(duration, target, std::move(callback));
    return *this;
}

PlayingSound PlayingSound::Pause(bool paused) const {
    if (Checked()) _stream->Pause(paused);
    return *this;
}

PlayingSound PlayingSound::OnComplete(Action complete_action) const {
    if (Bound()) {
        _stream->OnComplete += std::move(complete_action);
    } else if (complete_action) {
        // Coming too late does not lose the action. It runs even if the sound was stopped and not
        // completed, because an unbound handle cannot tell the two apart. Waiting a frame keeps it
        // from running inside the caller's own statement.
        NextFrameCall::Add(std::move(complete_action));
    }
    return *this;
}

PlayingSound PlayingSound::OnStop(Action stop_action) const {
    if (Bound()) {
        _stream->OnStop += std::move(stop_action);
    } else if (stop_action) {
        NextFrameCall::Add(std::move(stop_action));
    }
    return *this;
}

PlayingSound PlayingSound::Stop() const {
    const PlayingSound self = *this;  // A stop action may assign to this very handle.
    if (Bound()) _stream->Stop();
    return self;
}

PlayingSound PlayingSound::Stop(float fade_duration) const {
    // Copied for the same reason as in the stop without a fade: `*this` may have changed after the
    // call.
    const PlayingSound self = *this;
    if (Bound()) _stream->Stop(fade_duration);
    return self;
}

// A paused sound is still bound, so a routine that waits for it goes on waiting until the sound is
// resumed and ends, or is stopped.
bool PlayingSound::IsDone() const {
    return !Bound() && AudioControllerBase::IsValidPlay();
}

bool PlayingSound::TryGetSource(Ref<AudioSource>& source) const {
    // `source` is overwritten in every case, and is null when the answer is false. A source that
    // the caller supplied is not given out.
    source = Bound() && _stream->IsPooled() ? _stream->Source() : nullptr;
    return static_cast<bool>(source);
}

}  // namespace nursery
