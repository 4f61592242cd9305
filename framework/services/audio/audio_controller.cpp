/*
 * Turns calls with positional arguments into `AudioHandler` requests and starts them at once. Each
 * overload gets its request from `Play`, has `Set` put group, volume and loop on it, and then
 * starts it. The overloads that take a source end in `StartOn` and answer seconds instead of a
 * `PlayingSound`. The group operations look their container up by `StreamGroup`, and do nothing or
 * answer a neutral value when the lookup gives null.
 */
#include "framework/services/audio/audio_controller.h"

namespace nursery {
namespace {

// The setters return a reference to the local `request`, so returning by value copies the finished
// request out. A refused request without clips passes through as well, and its `Start` answers the
// empty sound.
AudioHandler Set(AudioHandler request, StreamGroup group, float volume, bool loop) {
    return request.Group(group).Volume(volume).Loop(loop);
}

// Adds `interval` on top of the pauses written among the names. For {"A", "||1", "B"} and 0.5, the
// queue's {0, 1} becomes {0.5, 1.5}, and the third 0.5 has no partner and is dropped.
AudioHandler Spaced(const std::vector<std::string>& names, float interval) {
    AudioHandler request = AudioController::Play(names);
    // Skipped for 0 because a list of zeros is still a list: a single clip with intervals no
    // longer counts as a plain one in `AudioHandler::StartIn`.
    if (interval > 0) request.AddIntervals(std::vector(names.size(), interval));
    return request;
}

// The completion has to be in the request before `Start`, which hands it to the stream. With a
// null source the group supplies a stream of its own.
float StartOn(Ref<AudioSource> source, AudioHandler request, float pitch, Action onComplete) {
    return request.Pitch(pitch).OnComplete(std::move(onComplete)).Start(source).TimeLeft();
}

}  // namespace

PlayingSound AudioController::PlaySound(std::string_view snd_name, StreamGroup group, float volume_override,
                                        bool loop) {
    return Set(Play(snd_name), group, volume_override, loop).Start();
}

PlayingSound AudioController::PlaySound(AudioClipPtr clip, StreamGroup group, float volume_override, bool loop) {
    return Set(Play(std::move(clip)), group, volume_override, loop).Start();
}

PlayingSound AudioController::PlaySound(std::vector<AudioClipPtr> clips, StreamGroup group,
                                        std::vector<float> intervals, float volume_override, bool loop) {
    // `Play` leaves a list of clips without intervals, so setting them here overwrites nothing.
    return Set(Play(std::move(clips)), group, volume_override, loop).Intervals(std::move(intervals)).Start();
}

PlayingSound AudioController::PlaySound(const std::vector<std::string>& snd_name, StreamGroup group, float interval,
                                        float volume_override, bool loop) {
    return Set(Spaced(snd_name, interval), group, volume_override, loop).Start();
}

PlayingSound AudioController::PlaySound(std::initializer_list<std::string_view> snd_name, StreamGroup group,
                                        float interval, float volume_override, bool loop) {
    // Owned strings are needed by the overload for vectors, which also understands the pause
    // entries.
    return PlaySound(std::vector<std::string>(snd_name.begin(), snd_name.end()), group, interval, volume_override,
                     loop);
}

float AudioController::PlaySound(AudioClipPtr clip, Ref<AudioSource> custom_src, StreamGroup group,
                                 float volume_override, bool loop, float pitch, Action on_complete) {
    return StartOn(custom_src, Set(Play(std::move(clip)), group, volume_override, loop), pitch, std::move(on_complete));
}

float AudioController::PlaySound(std::string_view snd_name, Ref<AudioSource> custom_src, StreamGroup group,
                                 float volume_override, bool loop, float pitch, Action on_complete) {
    return StartOn(custom_src, Set(Play(snd_name), group, volume_override, loop), pitch, std::move(on_complete));
}

float AudioController::PlaySound(std::vector<AudioClipPtr> clips, Ref<AudioSource> custom_src, StreamGroup group,
                                 std::vector<float> intervals, float volume_override, bool loop, float pitch,
                                 Action on_complete) {
    AudioHandler request = Set(Play(std::move(clips)), group, volume_override, loop);
    return StartOn(custom_src, request.Intervals(std::move(intervals)), pitch, std::move(on_complete));
}

float AudioController::PlaySound(const std::vector<std::string>& snd_name, Ref<AudioSource> custom_src,
                                 StreamGroup group, float interval, float volume_override, bool loop, float pitch,
                                 Action on_complete) {
    return StartOn(custom_src, Set(Spaced(snd_name, interval), group, volume_override, loop), pitch,
                   std::move(on_complete));
}

int AudioController::StopSound(std::string_view snd_name, StreamGroup group) {
    AudioStreamContainer* container = GetGroup(group);
    return container ? container->StopSound(snd_name) : 0;
}

// Music gets no exemption here, unlike in `Release(true)`: a named music group is stopped too.
void AudioController::Release(StreamGroup group) {
    if (AudioStreamContainer* container = GetGroup(group)) container->StopSounds();
}

bool AudioController::IsSoundPlaying(std::string_view snd_name, StreamGroup group) {
    const AudioStreamContainer* container = GetGroup(group);
    return container && container->IsSoundPlaying(snd_name);
}

void AudioController::MuteStreams(StreamGroup group, bool param, bool save_settings) {
    if (AudioStreamContainer* container = GetGroup(group)) container->Mute(param, save_settings);
}

void AudioController::SetStreamsVolume(StreamGroup group, float volume) {
    if (AudioStreamContainer* container = GetGroup(group)) container->SetVolume(volume);
}

// Reaches every group whose `IsMusicLike()` matches, not one `StreamGroup`. Both calls leave
// `save_prefs` at false.
void AudioController::SetStreamsVolume(float volume, bool is_music) {
    if (is_music) {
        SetMusicVolume(volume);
    } else {
        SetSoundsVolume(volume);
    }
}

// The 0 for a missing group looks the same as the 0 of a silent one. `GetGroup` tells them apart.
float AudioController::GetGroupVolume(StreamGroup group) {
    const AudioStreamContainer* container = GetGroup(group);
    return container ? container->Volume() : 0;
}

}  // namespace nursery
