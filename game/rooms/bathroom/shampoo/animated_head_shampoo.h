#pragma once

#include "engine/input/handlers.h"
#include "engine/physics/collider.h"
#include "game/state/minigames/base_mini_game_person.h"
#include "game/state/minigames/washable.h"

namespace nursery::bathroom {

/// The shampoo on the baby's head, on the object of its rig and its collider. Its clips run only while the child acts:
/// pouring it, rubbing it into foam, and rinsing that off.
class AnimatedHeadShampoo final : public Component,
                                  public IWashable,
                                  public IPointerDownHandler,
                                  public IPointerUpHandler,
                                  public IDragHandler {
public:
    // Set by the scene.
    Ref<SceneObject> _makeFoamTutorial;
    float _targetWashingDuration = 4;

    Event<> OnFoamIsMade;
    Event<> OnFoamWashed;

    void Initialize(BaseMiniGamePerson& washedPerson);
    /// With nothing poured yet.
    void Show();
    void Hide() { object().SetActive(false); }
    /// Runs the pouring clip for that long.
    void Pour(float seconds);
    /// Lets the child rub it.
    void StartFoamMaking();

    void SetShampooAnimation(std::string_view clip, bool loop) { _shampooAnimation->SetClip(clip, loop); }
    void SetShampooTimeScale(float timeScale) { _shampooAnimation->timeScale = timeScale; }

    bool IsTakingTouches() const override { return !_isFoamMade; }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnDrag(const PointerEvent&) override { HideHint(); }

    void StartWash() override;
    void Wash() override;
    void EndWash() override { SetShampooTimeScale(0); }

private:
    void OnDisable() override { StopListening(); }
    void StopListening();
    void StopPouring();
    void BeginLather();
    void RaiseHairdo();
    void OnFoamIsComplete();
    void OfferHint();
    void HideHint();

    Ref<BaseMiniGamePerson> _washedPerson;
    Ref<Skeleton> _shampooAnimation;
    Ref<Collider2D> _collider;
    int _rubbingFingers = 0;
    bool _isTutorialShown = false;
    bool _faomMakinIsStarted = false;
    bool _isFoamMade = false;
    bool _isWashingStarted = false;
    bool _isAlreadyWashed = false;
    float _washingTime = 0;
};

}  // namespace nursery::bathroom
