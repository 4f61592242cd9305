#pragma once

#include "engine/input/handlers.h"
#include "engine/physics/collider.h"
#include "game/rooms/bedroom/blankets/blanket_removing_minigame.h"
#include "game/rooms/bedroom/lamp/lamp_look.h"

namespace nursery::bedroom {

/// The lamp with the pull cord. At night it wakes the baby and hands over to the blanket, which reports finished in
/// its place. By day it puts the baby to sleep and celebrates the visit.
class LampMinigame final : public BaseMiniGame, public IDayTimeHandler, public IPointerDownHandler {
public:
    // Set by the scene.
    Ref<BlanketRemovingMinigame> _blanketRemovingMinigame;
    Ref<LampLook> _look;
    /// The darkness over the room, and all of the lamp's pictures.
    Ref<SceneObject> _lightEffect;
    Ref<SortingGroup> _lampSpRenderer;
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
    Routine PullCord();
    void WakeBaby();
    void PutBabyToSleep();

    Ref<Collider2D> _collider;
    bool _lightOn = true;
    Season _dayTime = Season::Day;
};

}  // namespace nursery::bedroom
