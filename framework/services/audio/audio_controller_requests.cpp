/*
 * Names are resolved to clips, and the overloads then narrow down to the one for a list of clips,
 * which does the final checks. Requests that fail become a handler without clips, so callers can
 * go on chaining setters and need no null check. `PlayMusic` and `PlayVoice` go one step further
 * and start the request themselves.
 */
#include <fmt/format.h>

#include "engine/core/random.h"
#include "framework/core/localization/localization_manager.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/utils/text.h"
#include "framework/services/audio/audio_controller_base.h"

// How the controller makes requests out of names and clips.

namespace nursery {
namespace {

AudioHandler Refuse(std::string_view reason) {
    // The text is an argument and not the format, because a sound name in it may contain braces.
    kAudioLog.Error("{}", reason);
    return {};
}

// Expects an entry that begins with `PAUSE`: "|| 0.5" gives 0.5. Unreadable text, an infinity and
// NaN count as 0, so they cannot spoil the sums in `Queue`.
float PauseSeconds(std::string_view entry) {
    const float seconds = ParseNumber<float>(Trim(entry.substr(AudioControllerBase::PAUSE.size()))).value_or(0);
    return std::isfinite(seconds) ? seconds : 0;
}

// Interval i is the pause before clip i. {"A", "||0.5", "||0.25", "B", "||1"} gives the clips A
// and B with the intervals 0, 0.75 and 1, the last one being left over after B. A name without a
// clip is skipped, and the pause before it moves on to the next clip found.
AudioHandler Queue(const std::vector<std::string>& names) {
    std::vector<AudioClipPtr> clips;
    std::vector<float> intervals;
    float pendingPause = 0;
    for (const std::string& name : names) {
        if (name.starts_with(AudioControllerBase::PAUSE)) {
            pendingPause += PauseSeconds(name);
        } else if (AudioClipPtr clip = AudioControllerBase::GetSound(name)) {
            clips.push_back(std::move(clip));
            intervals.push_back(std::exchange(pendingPause, 0));
        }
    }
    if (clips.empty())
        return Refuse(fmt::format("No sound was found for a queue! Sound Names: {}", fmt::join(names, ", ")));
    if (pendingPause > 0) intervals.push_back(pendingPause);
    return AudioHandler(std::move(clips)).Intervals(std::move(intervals));
}

template <class T>
std::vector<T> OneOf(const std::vector<T>& choices) {
    // The empty list goes on to `Play`, which refuses it with an error, and nothing is picked from
    // an empty list.
    if (choices.empty()) return {};
    return {Random::Pick(choices)};
}

// Refusing duplicates makes `Start` look in the group for a sound with this clip's name and pass
// the new settings to it.
PlayingSound StartAlone(AudioHandler request, StreamGroup group, float volume, bool loop) {
    return request.Group(group).Volume(volume).AllowDuplicate(false).Loop(loop).Start();
}

}  // namespace

AudioClipPtr AudioControllerBase::GetSound(std::string_view snd_name) {
    GetGroups();  // Even a request that finds no clip is a first use, which applies the saved volume.
    return LocalizationManager::GetSound(snd_name);
}

AudioHandler AudioControllerBase::Play(std::string_view sound) {
    AudioClipPtr clip = GetSound(sound);
    // A null clip passed on would also log the null-clip error.
    return clip ? Play(std::move(clip)) : AudioHandler();
}

AudioHandler AudioControllerBase::Play(const std::vector<std::string>& sound) {
    if (sound.empty()) return Refuse("ArgumentNull - Audio clip names can not be empty!");
    // One name skips `Queue`, so its request has no intervals and can start as a plain single
    // clip.
    return sound.size() == 1 ? Play(sound.front()) : Queue(sound);
}

AudioHandler AudioControllerBase::Play(std::initializer_list<std::string_view> sound) {
    return Play(std::vector<std::string>(sound.begin(), sound.end()));
}

AudioHandler AudioControllerBase::Play(AudioClipPtr clip) {
    return Play(std::vector{std::move(clip)});
}

AudioHandler AudioControllerBase::Play(std::vector<AudioClipPtr> clip) {
    if (clip.empty()) return Refuse("ArgumentNull - AudioClips can not be empty!");
    // Only the first clip must exist. Later ones may be null, and
    // `AudioHandler::CalculateFullLength` passes over them.
    if (!clip.front()) return Refuse("You're trying to play a NULL AudioClip! Check it.");
    return AudioHandler(std::move(clip));
}

AudioHandler AudioControllerBase::PlayRandom(const std::vector<std::string>& sound) {
    // The choice is made now and not at the start, so a looped request repeats the same sound.
    return Play(OneOf(sound));
}

AudioHandler AudioControllerBase::PlayRandom(std::initializer_list<std::string_view> sound) {
    return PlayRandom(std::vector<std::string>(sound.begin(), sound.end()));
}

AudioHandler AudioControllerBase::PlayRandom(const std::vector<AudioClipPtr>& clip) {
    return Play(OneOf(clip));
}

PlayingSound AudioControllerBase::PlayMusic(std::string_view name, float volume, bool loop) {
    return StartAlone(Play(name), StreamGroup::MUSIC, volume, loop);
}

PlayingSound AudioControllerBase::PlayMusic(AudioClipPtr clip, float volume, bool loop) {
    return StartAlone(Play(std::move(clip)), StreamGroup::MUSIC, volume, loop);
}

PlayingSound AudioControllerBase::PlayVoice(std::string_view snd_name, float volume_override, bool loop) {
    return StartAlone(Play(snd_name), StreamGroup::VOICE, volume_override, loop);
}

}  // namespace nursery
