/*
 * Keeps one shared core, made of the list of groups and the gate flag, and sets it up when a
 * function first asks for it through `Core()` or `GetGroups()`. Operations on all sounds loop over
 * the groups, while master volume and pause go straight to `AudioListener`. Scene events stop
 * sounds and move the gate, which `AudioHandler::Start` asks about through `IsValidPlay()`.
 */
#include "framework/services/audio/audio_controller_base.h"

#include <deque>

#include "engine/audio/audio_listener.h"
#include "engine/core/immortal.h"
#include "engine/storage/preferences.h"
#include "framework/core/ads/ads_interop.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/settings/quv_settings.h"
#include "framework/core/ui/canvas_constructor.h"

namespace nursery {
namespace {

constexpr std::string_view main_volume_settings_pref = "QuvMainVolume";
// Only the ads use this limit. At a master volume of 0.005 they are muted, yet `IsMuted()` is
// false because it compares with exactly 0.
constexpr float kInaudibleVolume = 0.01f;
constexpr float kGateOpensAbove = 0.5f;

struct AudioCore {
    bool isSetUp = false;
    bool valid_play = true;
    // A deque does not move its elements when it grows at the end, so the pointers in `groups`
    // stay valid. A vector would break them.
    std::deque<AudioStreamContainer> ownedGroups;
    std::vector<AudioStreamContainer*> groups;
};

void SetUp(AudioCore& core) {
    AudioListener::SetVolume(Preferences::GetFloat(main_volume_settings_pref, 1));
    AudioListener::SetPaused(false);
    AdsInterop::SetMuteSounds(AudioListener::Volume() < kInaudibleVolume);
    for (const AudioGroupSettings& settings : QuvSettings::settings().audio_groups) {
        // The size before the push is the index of the new group, so names are made for 0, 1, 2
        // and so on, in the order of the settings.
        const std::string name = AudioGroupSettings::GetDefaultNameGroup(static_cast<int>(core.groups.size()));
        core.groups.push_back(&core.ownedGroups.emplace_back(settings, name));
    }
    SceneLoaderBase::OnScreenObscured() += &AudioControllerBase::OnSceneTransitionStart;
    SceneLoaderBase::OnLoadProgressChange() += &AudioControllerBase::OnSceneLoadProgressChange;
}

// Setting up raises events whose listeners may come back here, so it cannot be a static's constructor.
AudioCore& Core() {
    auto& core = Immortal<AudioCore>();
    // The flag is set before `SetUp` runs. A listener that calls back in gets the core as far as
    // it is built, where a flag set afterwards would lead to endless recursion.
    if (!std::exchange(core.isSetUp, true)) SetUp(core);
    return core;
}

}  // namespace

int AudioControllerBase::StopSound(std::string_view snd_name, float fade_duration) {
    const std::string name(snd_name);  // A stop action may change the caller's text.
    int count = 0;
    for (AudioStreamContainer* group : GetGroups()) count += group->StopSound(name, fade_duration);
    return count;
}

bool AudioControllerBase::IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence) {
    return std::ranges::any_of(
        GetGroups(), [&](const auto* group) { return group->IsSoundPlaying(snd_name, searchInWholeSequence); });
}

void AudioControllerBase::Release(bool leave_music) {
    for (AudioStreamContainer* group : GetGroups()) {
        if (!leave_music || !group->IsMusicLike()) group->StopSounds();
    }
}

void AudioControllerBase::SetVolume(float volume, bool save_prefs) {
    // Set-up loads the saved volume. If it ran at some later first use, it would overwrite the
    // volume set here.
    Core();
    AudioListener::SetVolume(volume);
    // An unsaved change is not passed on to the ads either.
    if (!save_prefs) return;
    Preferences::SetFloat(main_volume_settings_pref, volume);
    AdsInterop::SetMuteSounds(volume < kInaudibleVolume);
}

float AudioControllerBase::GetVolume() {
    Core();
    return AudioListener::Volume();
}

void AudioControllerBase::Pause(bool param) {
    // Set-up also lifts the pause, so it must be over before a pause is set.
    Core();
    AudioListener::SetPaused(param);
}

bool AudioControllerBase::IsPaused() {
    Core();
    return AudioListener::IsPaused();
}

// With no groups at all, `all_of` is true and the answer is false. A pause is not considered.
bool AudioControllerBase::IsEnabledSounds() {
    return !IsMuted() && !std::ranges::all_of(GetGroups(), &AudioStreamContainer::IsMuted);
}

AudioStreamContainer* AudioControllerBase::GetGroup(AudioGroupIndexAttribute index) {
    if (index >= 0 && index < std::ssize(GetGroups())) return GetGroups()[index];
    Utils::LogException(std::out_of_range(fmt::format("There is no group {}", index)),
                        "Audio Groups are not initialized!");
    return nullptr;
}

const std::vector<AudioStreamContainer*>& AudioControllerBase::GetGroups() {
    return Core().groups;
}

std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups(bool music_like) {
    // Works on a copy, since erasing from the core's own list would lose groups for good.
    std::vector<AudioStreamContainer*> groups = GetGroups();
    std::erase_if(groups, [music_like](const auto* group) { return group->IsMusicLike() != music_like; });
    return groups;
}

void AudioControllerBase::SetSoundsVolume(float volume, bool save_prefs) {
    for (AudioStreamContainer* group : GetGroups(/*music_like=*/false)) group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::SetMusicVolume(float volume, bool save_prefs) {
    for (AudioStreamContainer* group : GetGroups(/*music_like=*/true)) group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::MuteAllStreams(bool mute, bool save_prefs) {
    for (AudioStreamContainer* group : GetGroups()) group->Mute(mute, save_prefs);
}

bool AudioControllerBase::IsValidPlay() {
    AudioCore& core = Core();
    // Asking can open the gate. Without this, a darkened screen that no load follows would leave
    // it closed, as no progress report would come to open it.
    if (!core.valid_play && !SceneLoaderBase::IsLoadingLevel()) core.valid_play = true;
    return core.valid_play;
}

void AudioControllerBase::ReleaseOnChangeScene(bool enabled) {
    // Set-up subscribes the handler itself, so it has to come first, or it would undo a `false`
    // given here. Removing before adding keeps repeated calls with `true` from subscribing twice.
    Core();
    SceneLoaderBase::OnScreenObscured() -= &OnSceneTransitionStart;
    if (enabled) SceneLoaderBase::OnScreenObscured() += &OnSceneTransitionStart;
}

void AudioControllerBase::OnSceneTransitionStart() {
    ReleaseLeaveMusic();
    Core().valid_play = false;
}

void AudioControllerBase::OnSceneLoadProgressChange(float percent) {
    // Each report decides anew: 0.5 keeps the gate closed, 0.51 opens it.
    Core().valid_play = percent > kGateOpensAbove;
}

void AudioControllerBase::AddMuteMusicToHiddenMenu(RectTransform& parent) {
    AudioStreamContainer* music = GetGroup(AudioGroupSettings::MUSIC);
    if (!music) return;
    // The toggle shows the opposite of the mute flag. The captured pointer stays good because the
    // core never removes a group.
    CanvasConstructor::AddToggle(parent, "Enable Music", !music->IsMuted(),
                                 Unowned([music](CanvasConstructor::ChangeToggle&, bool isOn) { music->Mute(!isOn); }));
}

}  // namespace nursery
