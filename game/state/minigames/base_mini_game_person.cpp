/*
 * Plays the baby's clips on its skeleton and passes the skeleton's events on to the virtual
 * `State_` methods. A wrong choice leads through `PlayFailReaction`, which starts a phrase,
 * replaces the current clips with the sulk and has the idle routine follow.
 */
#include "game/state/minigames/base_mini_game_person.h"

#include "engine/core/random.h"
#include "framework/services/audio/audio_controller.h"
#include "game/state/scene_kit/mollo_sound.h"

namespace nursery {
namespace {

constexpr float kHookDelay = 0.1f;
constexpr float kSulkSeconds = 2;

}  // namespace

void BaseMiniGamePerson::Start() {
    Invoke(&BaseMiniGamePerson::SubscribeHooks, kHookDelay);
}

void BaseMiniGamePerson::SubscribeHooks() {
    AnimMollo().OnClipEvent += Bind(this, &BaseMiniGamePerson::State_Event);
    AnimMollo().OnClipStarted += Bind(this, &BaseMiniGamePerson::State_Start);
    AnimMollo().OnClipCompleted += Bind(this, &BaseMiniGamePerson::State_Complete);
}

void BaseMiniGamePerson::AddAnim(const std::vector<std::string>& anim, bool overrideFirstAnimation) {
    for (std::size_t i = 0; i < anim.size(); ++i) {
        // Of three clips with the override set, the first replaces what plays, the second is
        // queued and the third is queued as a loop. A single clip has index 0 and so does not
        // loop.
        AddAnim(anim[i], i == 0 && overrideFirstAnimation, i > 0 && i + 1 == anim.size());
    }
}

void BaseMiniGamePerson::AddAnim(std::string_view anim, bool overrideCurrentSequence, bool loop) {
    if (overrideCurrentSequence) {
        AnimMollo().SetClip(anim, loop);
    } else {
        AnimMollo().QueueClip(anim, loop);
    }
}

void BaseMiniGamePerson::PlayFailReaction() {
    // Sulking is recognised by the first clip alone, so a wrong choice made during a later clip
    // starts the reaction again. The test for an empty list must come first, as `front()` needs an
    // element.
    if (_failSequnce.empty() || NameCurrentAnim() == _failSequnce.front()) return;
    SayFailPhrase();
    AddAnim(_failSequnce, true);
    PlayIdleSequence(kSulkSeconds);
}

void BaseMiniGamePerson::SayFailPhrase() const {
    const bool isCorrecting = AudioController::IsSoundPlaying("tg-118") || AudioController::IsSoundPlaying("tg-119");
    // A phrase that is still heard is not cut into by another; the sulk itself plays either way.
    if (!isCorrecting && !_failTutorialPhrases.empty()) AudioController::PlayVoice(Random::Pick(_failTutorialPhrases));
}

bool BaseMiniGamePerson::PlayEventSound(const std::string& name) {
    return nursery::PlaySoundEvent(name);
}

}  // namespace nursery
