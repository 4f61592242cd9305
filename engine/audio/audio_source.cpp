/*
 * Reckons each source's place in its clip from frame time, whatever the device is doing. A source
 * is in `Started()` exactly while it is playing or paused. `Mix` borrows a voice for it, which is
 * given back by cutting it or letting it ring out.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/mixer.h"
#include "engine/core/immortal.h"

namespace nursery {

std::vector<AudioSource*>& AudioSource::Started() {
    struct List : std::vector<AudioSource*> {};
    return Immortal<List>();
}

void AudioSource::SetClip(AudioClipPtr clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::Play() {
    if (!_clip || !IsActiveAndEnabled()) return;
    // A restart goes through `Stop`, which rewinds and prevents a second entry in the list. A
    // stopped source skips this, so a position set beforehand survives.
    if (_state != State::Stopped) Stop();
    _state = State::Playing;
    Started().push_back(this);
}

void AudioSource::Stop() {
    CutVoice();
    _state = State::Stopped;
    _position = 0;
    std::erase(Started(), this);
}

void AudioSource::SetPaused(bool isPaused) {
    if (_state != State::Stopped) _state = isPaused ? State::Paused : State::Playing;
}

void AudioSource::SetPosition(float seconds) {
    _position = _clip && seconds > 0 ? std::min(seconds, _clip->Length()) : 0;
    CutVoice();  // The next mix takes the clip up at its new place.
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

bool AudioSource::IsHeld() const {
    // `isnormal` is false for 0 and also for infinity and NaN, so such a pitch never reaches the
    // position.
    return IsPaused() || !std::isnormal(pitch) || (AudioListener::IsPaused() && !ignoreListenerPause);
}

bool AudioSource::Advance(float seconds) {
    if (IsHeld()) return false;
    // A negative pitch plays forwards: at -2, half a second moves the position on by one.
    _position += seconds * std::abs(pitch);
    // In a clip of 2 seconds, 2.2 wraps to 0.2. The remainder stays below the length, so a looping
    // source is never over.
    if (loop) _position = std::fmod(_position, _clip->Length());
    return _position >= _clip->Length();
}

void AudioSource::Mix(Mixer& mixer) {
    if (!_voice) {
        _voice = mixer.FindFreeVoice();
        // The position runs on meanwhile, and each later mix asks again, so the sound joins in
        // where it should be by then.
        if (!_voice) return;
        _voice->Begin(_clip, _position);
    }
    const float gain = Clamp01(volume) * Clamp01(mixerGroup ? mixerGroup->volume : 1) * AudioListener::Volume();
    _voice->Update({.gain = mute ? 0 : gain, .pitch = std::abs(pitch), .loop = loop, .held = IsHeld()});
}

void AudioSource::Finish() {
    // The voice is detached first; otherwise the `CutVoice` inside `Stop` would silence its tail.
    if (_voice) std::exchange(_voice, nullptr)->RingOut();
    Stop();
}

void AudioSource::CutVoice() {
    if (_voice) std::exchange(_voice, nullptr)->Cut();
}

}  // namespace nursery
