#pragma once

#include "framework/services/audio/audio_controller_base.h"

namespace nursery {

/// How the game plays its sounds: `AudioController::PlaySound("Coin")`, `AudioController::PlayVoice("tg-12")`.
/// It adds operations by `StreamGroup` to all of `AudioControllerBase`. Naming a group that does not exist is a logged
/// error and has no effect.
class AudioController : public AudioControllerBase {
public:
    using AudioControllerBase::GetGroup;
    using AudioControllerBase::IsSoundPlaying;
    using AudioControllerBase::Release;
    using AudioControllerBase::StopSound;

    // The same sound started twice plays twice. A negative volume means 1.
    static PlayingSound PlaySound(std::string_view snd_name, StreamGroup group = StreamGroup::FX,
                                  float volume_override = 1, bool loop = false);
    static PlayingSound PlaySound(AudioClipPtr clip, StreamGroup group = StreamGroup::FX, float volume_override = 1,
                                  bool loop = false);

    // Sequences. An interval comes before each clip, the first included.
    static PlayingSound PlaySound(std::vector<AudioClipPtr> clips, StreamGroup group = StreamGroup::FX,
                                  std::vector<float> intervals = {}, float volume_override = 1, bool loop = false);
    static PlayingSound PlaySound(const std::vector<std::string>& snd_name, StreamGroup group = StreamGroup::FX,
                                  float interval = 0, float volume_override = 1, bool loop = false);
    static PlayingSound PlaySound(std::initializer_list<std::string_view> snd_name, StreamGroup group = StreamGroup::FX,
                                  float interval = 0, float volume_override = 1, bool loop = false);

    static AudioStreamContainer* GetGroup(StreamGroup group) { return GetGroup(static_cast<int>(group)); }
    static int StopSound(std::string_view snd_name, StreamGroup group);
    /// Stops every sound of the group.
    static void Release(StreamGroup group);
    static bool IsSoundPlaying(std::string_view snd_name, StreamGroup group);
    static void MuteStreams(StreamGroup group, bool param, bool save_settings = false);
    static void SetStreamsVolume(StreamGroup group, float volume);
    static float GetGroupVolume(StreamGroup group);

    // For older callers. These play on the caller's source, if there is one, and answer the time left.
    static float PlaySound(AudioClipPtr clip, Ref<AudioSource> custom_src, StreamGroup group, float volume_override = 1,
                           bool loop = false, float pitch = 1, Action on_complete = nullptr);
    static float PlaySound(std::string_view snd_name, Ref<AudioSource> custom_src, StreamGroup group = StreamGroup::FX,
                           float volume_override = 1, bool loop = false, float pitch = 1, Action on_complete = nullptr);
    static float PlaySound(std::vector<AudioClipPtr> clips, Ref<AudioSource> custom_src,
                           StreamGroup group = StreamGroup::FX, std::vector<float> intervals = {},
                           float volume_override = 1, bool loop = false, float pitch = 1, Action on_complete = nullptr);
    static float PlaySound(const std::vector<std::string>& snd_name, Ref<AudioSource> custom_src,
                           StreamGroup group = StreamGroup::FX, float interval = 0, float volume_override = 1,
                           bool loop = false, float pitch = 1, Action on_complete = nullptr);

    static void SetStreamsVolume(float volume, StreamGroup group) { SetStreamsVolume(group, volume); }
    static void SetStreamsVolume(float volume, bool is_music);
    static float GetStreamVolume(StreamGroup group) { return GetGroupVolume(group); }
    static void EnableMusic(bool param) { MuteStreams(StreamGroup::MUSIC, !param, /*save_settings=*/true); }
};

}  // namespace nursery
