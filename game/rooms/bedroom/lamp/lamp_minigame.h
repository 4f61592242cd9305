#pragma once

#include "engine/input/handlers.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting_group.h"
#include "game/rooms/bedroom/blankets/blanket_removing_minigame.h"

namespace nursery::bedroom {

/// The lamp with the pull cord. At night it wakes the baby and hands over to the blanket, which reports finished in
/// its place. By day it puts the baby to sleep and celebrates the visit.
class LampMinigame final : public BaseMiniGame, public IDayTimeHandler, public IPointerDownHandler {
public:
    // Set by the scene.
    Ref<BlanketRemovingMinigame> _blanketRemovingMinigame;
    /// The darkness.
    Ref<SceneObject> _lightEffect;
    Ref<SceneObject> glow;
    /// All of the lamp's pictures.
    Ref<SortingGroup> _lampSpRenderer;
    /// Those of them that are dim while the light is off. The handle stays bright.
    std::vector<Ref<SpriteRenderer>> dimmed;
    Ref<Transform> _lampHandle;

    // The handle's local heights.
    float _lightOnPullAndPosition = 5.8f;
    float _lightOnDefaultPosition = 6.2f;
    float _lightOffPullAndPosition = 7.2f;
    float _lightOffDefaultPosition = 6.8f;
    float _lampPullDuration = 0.5f;
    float _lempReturnDuration = 0.3f;
    Clips _wakeupAnnimations{"1_Wakeup", "1_GoSleep", "1_Sleep"};

    void Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) override;
    void SetDayTime(Season dayTime) override { _dayTime = dayTime; }
    void SetStartGameplay(bool isGameAlreadyFinished) override;
    void BeginMinigameSelection() override;

    void OnPointerDown(const PointerEvent&) override { SwitchLight(); }
    void SwitchLight();
    /// Sets the light at once.
    void OnLight(bool isOn);

private:
    float RestingHeight(bool isOn) const { return isOn ? _lightOnDefaultPosition : _lightOffDefaultPosition; }
    Routine PullCord();
    void WakeBaby();
    void PutBabyToSleep();

    Ref<Collider2D> _collider;
    bool _lightOn = true;
    Season _dayTime = Season::Day;
};

}  // namespace nursery::bedroom
