#pragma once

#include "engine/input/handlers.h"
#include "engine/physics/collider.h"
#include "game/rooms/bedroom/bed_room_person.h"
#include "game/rooms/bedroom/blankets/blanket_skin.h"
#include "game/rooms/bedroom/day_time_handler.h"
#include "game/state/minigames/base_mini_game.h"

namespace nursery::bedroom {

/// The blanket that the baby has slept under, to be dragged off once the light is on. It sits on the blanket's object.
class BlanketRemovingMinigame final : public BaseMiniGame,
                                      public IDayTimeHandler,
                                      public IPointerDownHandler,
                                      public IPointerUpHandler,
                                      public IDragHandler {
public:
    // Set by the scene.
    BlanketSkins _availableSkins;
    /// A drag farther than this along either axis, in world units, takes it off.
    float _deltaToRemove = 1;
    Clips _personReactionAnimations{"1_Yawn", "1_GoSleep", "1_IdleGoSleep", "1_GoSleep", "1_IdleGoSleep"};

    void Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) override;
    void SetDayTime(Season dayTime) override { _dayTime = dayTime; }
    /// Called by the lamp, with whether the blanket still lies on the baby.
    void SetStartGameplay(bool isOnBaby) override;
    void BeginMinigameSelection() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    void RemoveBlanket();

private:
    Vec2 Pull() const { return _lastDragData.WorldPosition() - _startDragPosition; }
    void FlingCopy() const;

    Ref<Collider2D> _collider;
    Vec2 _startDragPosition{0};
    PointerEvent _lastDragData;
    Season _dayTime = Season::Day;
};

}  // namespace nursery::bedroom
