#include "game/rooms/bathroom/bathroom_person.h"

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

}  // namespace

void BathroomPerson::State_Event(const TrackEntry&, const std::string& name) {
    PlayEventSound(name);
}

void BathroomPerson::State_Start(const TrackEntry& entry) {
    if (entry.name.find("Throw") != std::string_view::npos) PlaySoundAfter(kThrowMoment, "ThrowGame");
    if (entry.name == "6_Bubbles") AudioController::PlaySound("BotlePuz");
    if (entry.name == "6_BubblesGame") {
        PlaySoundAfter(kBlowMoment, "Duth");
        PlaySoundAfter(kDipMoment, "Tuk");
    }
}

void BathroomPerson::PlaySoundAfter(float seconds, const char* sound) {
    MyUtils::StartTimer(seconds, Bind(this, [sound] { AudioController::PlaySound(sound); }));
}

Routine BathroomPerson::IdleSequnceCoroutine(float delay) {
    co_await Seconds(delay);
    AnimMollo().QueueClips(DrawIdleClips(), /*loopLast=*/false);
}

}  // namespace nursery::bathroom
