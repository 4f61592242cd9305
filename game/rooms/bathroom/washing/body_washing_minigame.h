#pragma once

#include "game/rooms/bathroom/bath_minigame.h"
#include "game/rooms/bathroom/washing/foam.h"
#include "game/rooms/bathroom/washing/shower.h"
#include "game/rooms/bathroom/washing/sponge.h"

namespace nursery::bathroom {

/// The child soaps the baby with the sponge, and then rinses every patch of foam off with the shower.
class BodyWashingMinigame final : public BathMinigame {
public:
    static inline Ref<BodyWashingMinigame> instance;

    // Set by the scene.
    Ref<Sponge> _sponge;
    Ref<Shower> _showerMiniGame;
    Vec2 _spongeStartPosition{0};
    Ref<SceneObject> _tutorialBodyWash;
    /// The share of the patches that must show before the shower.
    float _shownFoamsToWinCoeficient = 1;

    void Initialize(BaseMiniGamePerson& person, int index) override;
    Routine StartMinigame() override;

    void OfferHint();
    void CancelHint();

private:
    void Wake() override { instance = this; }
    float Prompt() override;
    void Show() override;
    void EnableFoamOnBody(bool isEnabled);

    void SpreadFoamHandler(foam& patch);
    void FinishFoamSread();
    void WashFoamHandler();
    void StartAnim();
    void EndGame();

    Ref<BodyWashingMinigamePerson> _washedBaby;
    bool isStartAnim = false;
    int _targetShownFoamCount = 0;
    int _currentShownFoam = 0;
};

}  // namespace nursery::bathroom
