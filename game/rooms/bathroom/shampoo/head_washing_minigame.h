#pragma once

#include "game/rooms/bathroom/bath_minigame.h"
#include "game/rooms/bathroom/shampoo/shampoo_bottle.h"
#include "game/rooms/bathroom/washing/shower.h"

namespace nursery::bathroom {

/// Where the bottle and the shampoo go on one baby.
class HeadWashingMinigamePerson final : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> _shampooBottleContainer;
    Ref<SceneObject> _animatedFoamContainer;
};

/// The child pours shampoo on the baby's head, rubs it into foam and rinses that off with the shower.
class HeadWashingMinigame final : public BathMinigame {
public:
    // Set by the scene.
    Ref<ShampooBottle> _shampooBottle;
    Ref<AnimatedHeadShampoo> _foamAnimation;
    Ref<Shower> _showerMiniGame;

    void Initialize(BaseMiniGamePerson& person, int index) override;

private:
    float Prompt() override;
    void Show() override;
    void MadeFoamHandler() { HandOverTo(*_showerMiniGame); }
    void EndGame();

    Ref<HeadWashingMinigamePerson> _washedPerson;
};

}  // namespace nursery::bathroom
