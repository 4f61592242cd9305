/*
 * Supplies the tub baby's waiting clips and the sounds that accompany its clips, for whichever
 * component asks. Delayed sounds run on timers bound to that component.
 */
#include "game/rooms/bathroom/bath_baby_habits.h"

#include "engine/core/random.h"
#include "framework/services/audio/audio_controller.h"
#include "game/state/utils/my_utils.h"

namespace nursery::bathroom {
namespace {

// Seconds into the clips at which the toy leaves the paw, the wand is dipped and the baby blows.
constexpr float kThrowMoment = 0.2f;
constexpr float kDipMoment = 0.5f;
constexpr float kBlowMoment = 2;

constexpr int kIdleGroups = 6;
constexpr int kFoamPlaysInGroup = 4;
constexpr const char* kFoamPlays[]{"6_Bunch", "6_Foam", "6_Foam2"};

void PlaySoundAfter(Component& owner, float seconds, const char* sound) {
    MyUtils::StartTimer(seconds, Bind(owner, [sound] { AudioController::PlaySound(sound); }));
}

}  // namespace

// The list comes to 86 clips: one idle, six groups of 4 * 3 + 2 = 14, and one closing idle. Only
// the foam plays are random, so the length stays the same on each call.
std::vector<std::string> DrawIdleClips() {
    std::vector<std::string> clips{"6_Idle"};
    for (int group = 0; group < kIdleGroups; ++group) {
        for (int play = 0; play < kFoamPlaysInGroup; ++play) {
            clips.insert(clips.end(), {"6_Want", "6_Idle", Random::Pick(kFoamPlays)});
        }
        clips.insert(clips.end(), {"6_Want", "6_Idle"});
    }
    clips.emplace_back("6_Idle");
    return clips;
}

void PlayClipStartSounds(Component& owner, std::string_view clip) {
    // A substring test, so that any clip with "Throw" in its name gets the sound; the bubble clips
    // must match exactly.
    if (clip.find("Throw") != std::string_view::npos) PlaySoundAfter(owner, kThrowMoment, "ThrowGame");
    if (clip == "6_Bubbles") AudioController::PlaySound("BotlePuz");
    if (clip == "6_BubblesGame") {
        PlaySoundAfter(owner, kBlowMoment, "Duth");
        PlaySoundAfter(owner, kDipMoment, "Tuk");
    }
}

}  // namespace nursery::bathroom
