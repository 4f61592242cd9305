#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "framework/services/audio/audio_handler.h"
#include "framework/services/audio/audio_stream_container.h"

namespace nursery {

class RectTransform;

/// The entry to the audio core: the groups, the master volume, and the gate that keeps transitions quiet. It sets
/// itself up at first use. Sounds go by name in any letter case, and a name that has no clip is a logged error.
class AudioControllerBase {
public:
    /// Begins an entry of a list of names that is a pause instead, as in "||0.5".
    static constexpr std::string_view PAUSE = "||";

    // Requests, which still have to be started. Several names or clips play one after another.
    [[nodiscard]] static AudioHandler Play(std::string_view sound);
    [[nodiscard]] static AudioHandler Play(const std::vector<std::string>& sound);
    [[nodiscard]] static AudioHandler Play(std::initializer_list<std::string_view> sound);
    [[nodiscard]] static AudioHandler Play(AudioClipPtr clip);
    [[nodiscard]] static AudioHandler Play(std::vector<AudioClipPtr> clip);
    [[nodiscard]] static AudioHandler PlayRandom(const std::vector<std::string>& sound);
    [[nodiscard]] static AudioHandler PlayRandom(std::initializer_list<std::string_view> sound);
    [[nodiscard]] static AudioHandler PlayRandom(const std::vector<AudioClipPtr>& clip);

    // These start at once. If the clip is playing already, it plays on with the new settings.
    static PlayingSound PlayMusic(std::string_view name, float volume = 1, bool loop = true);
    static PlayingSound PlayMusic(AudioClipPtr clip, float volume = 1, bool loop = true);
    static PlayingSound PlayVoice(std::string_view snd_name, float volume_override = 1, bool loop = false);

    /// Stops the clip in every group, and answers how many sounds that were.
    static int StopSound(std::string_view snd_name, float fade_duration = 0);
    static bool IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence = false);
    static AudioClipPtr GetSound(std::string_view snd_name);
    static void Release(bool leave_music = false);
    static void ReleaseLeaveMusic() { Release(true); }

    // The master volume and pause.
    static void SetVolume(float volume, bool save_prefs = false);
    static float GetVolume();
    /// Unmuting sets the full volume.
    static void Mute(bool main_mute, bool save_prefs = false) { SetVolume(main_mute ? 0 : 1, save_prefs); }
    static bool IsMuted() { return GetVolume() == 0; }
    static void Pause(bool param);
    static bool IsPaused();
    /// False when nothing could be heard.
    static bool IsEnabledSounds();

    /// Null, with a logged error, when there is no such group.
    static AudioStreamContainer* GetGroup(AudioGroupIndexAttribute index);
    static const std::vector<AudioStreamContainer*>& GetGroups();
    static std::vector<AudioStreamContainer*> GetGroups(bool music_like);
    static void SetSoundsVolume(float volume, bool save_prefs = false);
    static void SetMusicVolume(float volume, bool save_prefs = false);
    static void MuteAllStreams(bool mute, bool save_prefs = false);
    static void EnableSounds(bool enable, bool save_prefs = false) { MuteAllStreams(!enable, save_prefs); }

    /// False from the moment a transition has darkened the screen until the next scene is more than half loaded.
    /// Starts are refused meanwhile.
    static bool IsValidPlay();
    /// Whether a darkened screen stops all but the music and closes the gate. It does unless told otherwise.
    static void ReleaseOnChangeScene(bool enabled);
    static void OnSceneTransitionStart();
    static void OnSceneLoadProgressChange(float percent);

    /// Adds the music switch to a row of the developer menu.
    static void AddMuteMusicToHiddenMenu(RectTransform& parent);
};

}  // namespace nursery
