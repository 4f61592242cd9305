#pragma once

#include "engine/input/handlers.h"
#include "game/rooms/bathroom/shampoo/animated_head_shampoo.h"

namespace nursery::bathroom {

/// Each tap squeezes a dollop onto the baby's head. After the last the bottle goes, and the rubbing begins.
class ShampooBottle final : public Component, public IPointerDownHandler {
public:
    // Set by the scene.
    Ref<Skeleton> _bottleAnimation;
    Ref<AnimatedHeadShampoo> _shampooOnHead;
    Ref<SceneObject> _tapOnBottleTutorial;
    Ref<SceneObject> _shampooParticle;
    int _targetClicksCount = 4;

    void Initalize(BaseMiniGamePerson& washedPerson) { _washedPerson = washedPerson; }
    void Show();
    void Hide() { object().SetActive(false); }

    bool IsTakingTouches() const override { return _allowNextClick; }
    void OnPointerDown(const PointerEvent&) override;

private:
    Routine OfferFirstHint();
    void Squeeze();
    void LandOnHead();
    void AllowNextClick();

    Ref<BaseMiniGamePerson> _washedPerson;
    bool _allowNextClick = false;
    int _clicksCount = 0;
};

}  // namespace nursery::bathroom
