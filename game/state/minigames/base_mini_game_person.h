#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "game/state/record/babyes.h"

namespace nursery {

/// The baby of a room, on the object of its skeleton. Each room has its own kind.
class BaseMiniGamePerson : public Component {
public:
    // Set by the scene.
    Babyes _babyType = Babyes::Tiba;
    /// The reaction to a wrong choice. Of two or more clips the last loops, so end on an idle.
    std::vector<std::string> _failSequnce;
    std::vector<std::string> _failTutorialPhrases{"tg-118", "tg-119"};

    Babyes BabyType() const { return _babyType; }
    Skeleton& AnimMollo() const { return Get<Skeleton>(); }
    /// Empty while nothing plays.
    std::string_view NameCurrentAnim() const { return AnimMollo().CurrentClip(); }

    /// Plays the clips in turn, now or after what is queued. The last loops, unless it is also the first.
    void AddAnim(const std::vector<std::string>& anim, bool overrideFirstAnimation);
    void AddAnim(std::string_view anim, bool overrideCurrentSequence, bool loop);

    /// Sulks and has the narrator correct the child, unless it is sulking already.
    void PlayFailReaction();
    /// Starts `IdleSequnceCoroutine`. Those started earlier go on.
    virtual void PlayIdleSequence(float delay) { StartRoutine(IdleSequnceCoroutine(delay)); }

protected:
    /// An override calls this.
    void Start() override;

    // The skeleton's news, from a tenth of a second after the start.
    virtual void State_Event(const TrackEntry& /*entry*/, const std::string& /*name*/) {}
    virtual void State_Start(const TrackEntry& /*entry*/) {}
    virtual void State_Complete(const TrackEntry& /*entry*/) {}

    /// Waits `delay` seconds and queues the room's idle clips.
    virtual Routine IdleSequnceCoroutine(float /*delay*/) { return {}; }

    /// For `State_Event`: plays the effect that an event with "sound" in its name stands for, and tells if it was one.
    static bool PlayEventSound(const std::string& name);

    /// For a person that plays only every second "whine_sound".
    bool isWhine_soundOne = false;

private:
    void SubscribeHooks();
    void SayFailPhrase() const;
};

}  // namespace nursery
