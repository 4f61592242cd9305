/*
 * Keeps a sound's own volume, mute and pitch apart from its group's, and writes the combination of
 * both to the source. The own values are stored even when the source is gone, so their getters
 * still answer. Loops and lengths have two cases: a sequence answers for itself, and a single clip
 * is read from the source.
 */
#include "engine/core/clock.h"
#include "framework/core/settings/quv_settings.h"
#include "framework/core/utils/text.h"
#include "framework/services/audio/audio_stream_container.h"
#include "framework/services/audio/streams/audio_sequence_stream.h"
#include "framework/services/audio/streams/audio_stream.h"

namespace nursery {

void AudioStream::SetVolume(float volume) {
    volume_self = volume;
    OnGroupVolume(_container.VolumeMultiplierForStreams());
}

void AudioStream::OnGroupVolume(float volume) const {
    // An own volume of 0.5 in a group at 0.4 gives the source 0.2. volume_self is untouched, so
    // the next group change starts from 0.5 again.
    if (_src) _src->volume = volume_self * volume;
}

void AudioStream::SetMute(bool mute) {
    mute_self = mute;
    if (_src) _src->mute = mute || _container.IsMuted();
}

void AudioStream::SetPitch(float pitch) {
    pitch_self = pitch;
    // At a pitch of 1.5 and a time scale of 0.5 the source gets 0.75, while pitch_self stays 1.5
    // for the next call.
    if (_src) _src->pitch = _container.HandleTimeScale() && !IgnoresListenerPause() ? pitch * Time::Scale() : pitch;
}

void AudioStream::SetOutputMixerGroup(std::shared_ptr<AudioMixerGroup> group) const {
    if (_src) _src->mixerGroup = std::move(group);
}

// For a single clip a negative count loops, 0 or 1 lets it play out, and more than 1 is logged and
// changes nothing.
void AudioStream::SetLoops(int repetitions) {
    if (sequence_playing) {
        sequence_playing->repeats = repetitions;
    } else if (repetitions > 1) {
        LogClip(
            "Set repetitions not supported for started single play. Try set number of repetitions before Start "
            "playback.",
            /*error=*/true);
    } else if (_src && repetitions < 0) {
        _src->loop = true;
        // The monitor would complete the stream on finding the source stopped, so it has to go
        // once the clip loops.
        KillSoundStopMonitor();
        // The clip may have run out earlier in this frame, before the monitor's turn.
        if (!_src->IsPlaying() && !_isPaused) _src->Play();
    } else {
        if (_src) _src->loop = false;
        // A looping clip has no monitor, so one is needed now to notice the end; one that is
        // running is kept. With no source it completes the stream after a frame.
        StartSoundStopMonitor();
    }
}

int AudioStream::GetLoops() const {
    if (sequence_playing) return sequence_playing->repeats;
    return _src && _src->loop ? -1 : 0;
}

bool AudioStream::IsPooled() const {
    return IsAttachedTo(_container.Holder());
}

bool AudioStream::IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence) const {
    if (!_isPlaying) return false;
    if (searchInWholeSequence && sequence_playing) return sequence_playing->Holds(clip_name);
    return EqualsIgnoringCase(GetClipName(), clip_name);
}

std::string_view AudioStream::GetClipName() const {
    return _src && _src->Clip() ? _src->Clip()->Name() : std::string_view();
}

float AudioStream::GetLength() const {
    if (sequence_playing) return sequence_playing->length;
    // A clip of 6 seconds at a pitch of 1.5 lasts 4. The time scale is not counted.
    return GetClip() ? GetClip()->Length() / std::abs(pitch_self) : 0;
}

float AudioStream::GetTimeLeft() const {
    if (sequence_playing) return sequence_playing->length;
    if (!_isPlaying || !GetClip()) return PlayingSound::kNoSoundSeconds;
    return GetClip()->Length() / pitch_self - _src->Position();
}

void AudioStream::LogClip(std::string_view msg, bool error) const {
    if (!error && !QuvSettings::settings().audio_controller_debug) return;
    const std::string source = _src ? _src->object().name() : "source is missing";
    Log::Write(error ? LogLevel::Error : LogLevel::Info, fmt::format("Audio: {} [{}] {}", source, GetClipName(), msg));
}

}  // namespace nursery
