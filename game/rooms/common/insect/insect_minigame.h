#pragma once

#include <string>

#include "engine/input/handlers.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "framework/services/audio/playing_sound.h"
#include "game/state/minigames/base_mini_game.h"

namespace nursery {

/// An insect comes in from the right, weaves its way to the baby, sits, bites and leaves. A tap swats it at any time.
/// Only a swat before the bite reports finished; after a bite, whatever `Bite` begins must. It sits on the insect's
/// own object, which `AddInsect` makes.
class InsectMinigame : public BaseMiniGame, public IPointerDownHandler {
public:
    // Set by `AddInsect`.
    Ref<Skeleton> animMosquito;
    Ref<Skeleton> animSwatter;
    /// Its x is the middle of the flight.
    Ref<Transform> CentrePoint;

    void Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) override;
    void BeginMinigameSelection() override;
    Routine StartMinigame() override;

    void OnPointerDown(const PointerEvent&) override;
    bool IsTakingTouches() const override { return !_isSmashed; }

protected:
    struct Habits {
        float approachSeconds;
        std::string buzz;
        float buzzVolume;
        /// The clip that it plays on the baby, and the event in it at which it bites.
        std::string sitClip;
        std::string biteEvent;
        int wingTrack = 0;
    };

    virtual Habits InsectHabits() const = 0;
    virtual Vec2 LandingPoint() const = 0;
    /// Whether it has bitten in this turn, after which a swat reports nothing.
    virtual bool HasBitten() const = 0;

    /// It takes off: time for the voice and for the baby to notice.
    virtual void Announce() = 0;
    virtual void Land() {}
    /// It has bitten: note it, and bring what calms the baby. It leaves by itself afterwards.
    virtual void Bite() = 0;
    /// The swatter has come down, before or after a bite.
    virtual void CatchReaction() = 0;

private:
    void OnDisable() override;

    void MoveMosquito();
    void MoveMosquitoRecert();
    void FlyAlong(std::vector<Vec3> points, float seconds, Action arrived);
    Vec3 Waypoint(float fromCentre) const;
    void AnimationState_Event(const TrackEntry& entry, const std::string& name);
    Routine Catch();
    void StopBuzzing();

    Ref<Rigidbody2D> _rb;
    Vec3 StartPoint{0};
    Tween _flight;
    PlayingSound _mosquitoSound;
    bool _isSmashed = false;
};

}  // namespace nursery
