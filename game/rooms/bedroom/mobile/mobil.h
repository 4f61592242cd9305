#pragma once

#include "engine/animation/animator.h"
#include "engine/input/handlers.h"
#include "game/rooms/bedroom/bed_room_person.h"
#include "game/rooms/bedroom/day_time_handler.h"
#include "game/rooms/common/melody.h"
#include "game/state/minigames/base_mini_game.h"

namespace nursery::bedroom {

/// The crib mobile that `MobilConstructor` has built. Each tap spins it faster, and from the fourth the indicator
/// fills. Its object is active only during its turn.
class Mobil final : public BaseMiniGame, public IDayTimeHandler, public IPointerDownHandler {
public:
    static constexpr char kToysIdle[] = "AnimMobile_Idle";
    static constexpr char kToysRotation[] = "AnimMobile_Rotation";

    // Set by the scene.
    Ref<SceneObject> _tapTutorial;
    Ref<Skeleton> _topAnimator;
    Ref<Animator> _toysAnimator;
    std::vector<Ref<SpriteRenderer>> _hangingToys;
    float speedStep = 0.2f;
    std::vector<std::string> soundSay{"tg-58", "tg-59"};
    /// Each is named after the time of day that follows the visit in which it plays.
    Clips _nightFinishAnimation{"1_Laugh", "1_Idle"};
    Clips _dayFinishAnimation{"1_IdleGoSleep", "1_IdleGoSleep", "1_IdleGoSleep", "1_Yawn", "1_IdleGoSleep"};
    std::string _topRotateAnimSuffix = "_Round";
    std::string _topIdleSuffix = "_Idle";

    void SetDayTime(Season dayTime) override { _currentDayTime = dayTime; }
    void BeginMinigameSelection() override;

    void SetMobilSkin(const std::string& skinName);
    void SetToySkin(int toyIndex, const SpriteSkin& skin) { Wear(*_hangingToys.at(toyIndex), skin); }
    void ResetHangingToys() { _toysAnimator->Play(kToysIdle); }

    void OnPointerDown(const PointerEvent&) override;
    bool IsTakingTouches() const override;
    void RotateMobil();
    void PlayRotationAnimation();
    void SetMobilSpeed(float speed);
    void EndGame();

private:
    void OnDisable() override { _music.Stop(); }
    void Arm();
    void OfferHint() const;

    Melody _music;
    float speedAnim = 0;
    int step = 0;
    Season _currentDayTime = Season::Day;
    std::string _topRotationAnimationName;
    std::string _topIdleAnimationName;
};

}  // namespace nursery::bedroom
