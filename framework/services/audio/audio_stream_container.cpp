/*
 * Runs one group of sounds: a pool of streams under a common scene object, with a volume and a
 * mute that are read from the preferences at construction and written back on request. A change of
 * either is stored in the group first and then passed on to the streams. Stops and the two "is it
 * playing" questions look at the pool and can also raise a hook, so that a player outside the pool
 * can add its own sounds to the count. Callers get sounds as `PlayingSound` handles, while
 * requests take their streams from `GetEmpty` or `BindStream`.
 */
#include "framework/services/audio/audio_stream_container.h"

#include "engine/scene/scene_manager.h"
#include "engine/storage/preferences.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/timing/coroutine_handler.h"
#include "framework/core/timing/next_frame_call.h"
#include "framework/services/audio/streams/audio_stream.h"

namespace nursery {
namespace {

constexpr const char* settings_volume_pref = "quvgroupvolume";
constexpr const char* settings_muted_pref = "quvgroupmuted";
constexpr float kFadeTickSeconds = 0.2f;
constexpr float kRoundingSlack = 1e-5f;

}  // namespace

// `stream_type_name` is declared first in the class, so it is ready when the object's name and
// both preference keys are built from it. Moving its declaration below the others would make them
// read a string that does not exist yet. A group without a saved volume starts at 1.
AudioStreamContainer::AudioStreamContainer(AudioGroupSettings settings, std::string name)
    : stream_type_name(std::move(name)),
      group_settings(settings),
      src_parent(SceneManager::Persistent().Create("[" + stream_type_name + "] AudioSources")),
      volume(Preferences::GetFloat(settings_volume_pref + stream_type_name, 1)),
      mute(Preferences::GetInt(settings_muted_pref + stream_type_name) == 1),
      solo_playing(settings.isSoloGroup) {}

// Keeps a listener's exception from breaking off the group's own work: it is logged with the
// group's name and the caller goes on. Only exceptions derived from `std::exception` are caught.
template <class Code>
void AudioStreamContainer::Attempt(Code code) const {
    try {
        code();
    } catch (const std::exception& e) {
        Utils::LogException(e, "Audio group " + stream_type_name);
    }
}

// Listeners get the local `counter` by reference. If the group stopped 2 sounds and a listener
// adds 1, the answer is 3. If a listener throws, what was added before that still counts.
int AudioStreamContainer::Count(const CounterCallback& hook, std::string_view snd_name, int counter) const {
    Attempt([&] { hook.Raise(snd_name, counter); });
    return counter;
}

void AudioStreamContainer::SaveVolume(float volume) const {
    Preferences::SetFloat(settings_volume_pref + stream_type_name, volume);
    NextFrameCall::SavePrefs();
}

void AudioStreamContainer::SetVolume(float volume, bool save_prefs) {
    if (save_prefs) SaveVolume(volume);
    // Must come before the loop, because `VolumeMultiplierForStreams` reads the member. With a
    // volume of 0.5 and a `volume_multiplier` of 0.8, streams and listeners get 0.4.
    this->volume = volume;
    for (const auto& stream : elements) stream->OnGroupVolume(VolumeMultiplierForStreams());
    Attempt([this] { OnGroupVolumeChanged.Raise(VolumeMultiplierForStreams()); });
}

void AudioStreamContainer::SetVolume(float volume, float duration, bool save_prefs) {
    // `FadeVolume` divides by the duration, so zero or less is applied at once instead.
    if (duration <= 0) return SetVolume(volume, save_prefs);
    // Saves the target now; the steps of the fade are set without saving.
    if (save_prefs) SaveVolume(volume);
    // Two fades running together would pull the same member towards different targets.
    fadeVolumeAction.Stop();
    fadeVolumeAction = CoroutineHandler::Start(FadeVolume(Clamp01(volume), duration));
}

// The step is fixed at the start, but each tick reads the current volume, so a volume set from
// outside during the fade is only a new point to go on from. From 1 to 0.4 in 0.6 seconds the step
// is 0.2: the volume goes to 0.8 before the first wait, then to 0.6 and 0.4.
Routine AudioStreamContainer::FadeVolume(float target, float duration) {
    const float step = std::abs(volume - target) / duration * kFadeTickSeconds;
    while (volume != target) {
        // The slack takes up float rounding. Without it, a distance a hair above the step would
        // leave a tiny rest and cost one more tick. Setting exactly `target` is what lets the
        // loop's comparison end.
        SetVolume(std::abs(volume - target) <= step + kRoundingSlack ? target : MoveTowards(volume, target, step));
        co_await RealSeconds(kFadeTickSeconds);
    }
}

void AudioStreamContainer::Mute(bool param, bool save_prefs) {
    mute = param;
    if (save_prefs) {
        Preferences::SetInt(settings_muted_pref + stream_type_name, param ? 1 : 0);
        NextFrameCall::SavePrefs();
    }
    // `mute` has changed by now, so whoever asks the group sees the new state. Each stream is
    // handed back the flag it reports itself, not `param`.
    for (const auto& stream : elements) stream->SetMute(stream->IsMuted());
    OnGroupMuted.Invoke(param);
}

void AudioStreamContainer::SetHandleTimeScale(bool handles) {
    handle_time_scale = handles;
    // The flag is set before this, so that `GetPitch` can take it into account for sounds that are
    // already running.
    for (const auto& stream : elements) {
        if (stream->Source()) stream->Source()->pitch = stream->GetPitch();
    }
}

// Stops go through handles taken beforehand, since a stop action may start or stop other sounds of the group.

int AudioStreamContainer::StopSound(std::string_view snd_name, float fade_duration) {
    // An empty name must not get as far as the hook, where it would mean all sounds.
    if (snd_name.empty()) return 0;
    const std::string name(snd_name);  // It may be the name of a clip that only the sound keeps alive.
    kAudioLog.Log("StopSound {} with fade {}", name, fade_duration);
    const std::vector<PlayingSound> sounds = FindPlaying(name);
    for (const PlayingSound& sound : sounds) sound.Stop(fade_duration);
    // Counts the sounds told to stop; with a fade they may still be heard when this returns.
    return Count(OnStopSound, name, static_cast<int>(sounds.size()));
}

void AudioStreamContainer::StopSounds(float fade_duration) {
    for (const PlayingSound& sound : GetAllPlaying()) sound.Stop(fade_duration);
    Count(OnStopSound, {}, static_cast<int>(elements.size()));
}

void AudioStreamContainer::OnPrepareNewSound() {
    if (!solo_playing) return;
    std::vector<PlayingSound> toStop;
    for (const auto& stream : elements) {
        // Stopping raises no completion, so whoever waits for it would wait in vain. Such a sound
        // plays on beside the new one.
        if (stream->OnComplete.HasListeners()) {
            kAudioLog.Error("[{}] Sound {} cannot be stopped due to SOLO playback, as it has listeners for OnComplete.",
                            stream_type_name, stream->GetClipName());
        } else {
            // An idle stream gives an unbound handle, and stopping that does nothing.
            toStop.emplace_back(*stream);
        }
    }
    for (const PlayingSound& sound : toStop) sound.Stop();
    Count(OnStopSound, {}, static_cast<int>(toStop.size()));
}

bool AudioStreamContainer::IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence) const {
    if (snd_name.empty()) return false;
    const auto playsIt = [&](const auto& stream) { return stream->IsPlayingClip(snd_name, searchInWholeSequence); };
    // The hook is raised only if no stream of the pool matches, with a count that starts at 0.
    return std::ranges::any_of(elements, playsIt) || Count(OnSoundPlayingRequest, snd_name, 0) > 0;
}

bool AudioStreamContainer::IsSoundPlayingAny() const {
    return std::ranges::any_of(elements, &AudioStream::IsPlaying) || Count(OnSoundPlayingRequest, {}, 0) > 0;
}

std::vector<PlayingSound> AudioStreamContainer::FindPlaying(std::string_view snd_name) const {
    std::vector<PlayingSound> sounds;
    for (const auto& stream : elements) {
        if (stream->IsPlayingClip(snd_name, /*searchInWholeSequence=*/true)) sounds.emplace_back(*stream);
    }
    return sounds;
}

// Takes the first match in pool order, which need not be the oldest sound, since idle streams are
// used again. Sounds of outside players are not found here.
std::optional<PlayingSound> AudioStreamContainer::GetPlaying(std::string_view snd_name) const {
    const std::vector<PlayingSound> sounds = FindPlaying(snd_name);
    if (snd_name.empty() || sounds.empty()) return std::nullopt;
    return sounds.front();
}

std::vector<PlayingSound> AudioStreamContainer::GetAllPlaying() const {
    std::vector<PlayingSound> sounds;
    for (const auto& stream : elements) {
        if (stream->IsPlaying()) sounds.emplace_back(*stream);
    }
    return sounds;
}

// Only pooled streams are used again; one bound to a caller's own source is passed over. The
// result is not reserved: until it plays, another call can return the same stream.
AudioStream& AudioStreamContainer::GetEmpty() {
    for (const auto& stream : elements) {
        if (stream->IsPooled() && !stream->IsPlaying()) return *stream;
    }
    kAudioLog.Log("Creating new stream on group {}", stream_type_name);
    return BindStream(src_parent->Add<AudioSource>());
}

// The list holds pointers, so the reference stays good when the list grows. It ends with
// `UnbindStream`, unless somebody else shares the stream.
AudioStream& AudioStreamContainer::BindStream(AudioSource& source) {
    return *elements.emplace_back(std::make_shared<AudioStream>(source, *this));
}

// Finds the stream by its address. Erasing shifts the list, so this must not be reached from
// inside a loop over `elements`.
void AudioStreamContainer::UnbindStream(const AudioStream& stream) {
    std::erase_if(elements, [&stream](const auto& each) { return each.get() == &stream; });
}

}  // namespace nursery
