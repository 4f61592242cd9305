#pragma once

#include "game/rooms/kitchen/feeding/spoon.h"
#include "game/state/minigames/base_mini_game.h"

namespace nursery::kitchen {

class KitchenPerson;

/// The child takes spoonfuls from the plate to the baby's mouth. The empty plate flies to the sink.
class PorrigeFeedingMinigame final : public BaseMiniGame {
public:
    // Set by the scene.
    Ref<Spoon> _spoon;
    Ref<Transform> _plate;
    Ref<SpriteRenderer> _foodInPlateSR;
    /// The splash in the sink.
    Ref<SceneObject> _plaska;
    Ref<Transform> _plateStartPostion;
    /// Its children are the way to the sink.
    Ref<SceneObject> _plateMovingPoints;
    Ref<Transform> _plateHidePoint;
    Ref<Transform> _spoonStartPoint;
    int _targetTakenFoodCount = 5;
    /// How much the porridge shrinks and sinks with each spoonful.
    float step = 0.08f;
    std::vector<std::string> _eatingAnimations{"3_Eat1", "3_Eat2"};

    void Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) override;
    void BeginMinigameSelection() override;
    void SetPorridgeColor(Color color);

private:
    void LayTable();
    void TakeSpoonWithFoodHandler();
    void PutFoodIntoMouthHandler();
    Routine TakePlateAway();
    bool IsPlateEmpty() const { return _countOfTakenFood == _targetTakenFoodCount; }

    Ref<KitchenPerson> _kitchenPerson;
    Ref<Collider2D> _mouthCollider;
    int _countOfTakenFood = 0;
    float _indicator_step = 0;
};

}  // namespace nursery::kitchen
