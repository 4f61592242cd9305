#pragma once

#include "engine/ui/controls/slider.h"
#include "game/state/room/room_controller.h"

namespace nursery::kitchen {

enum class KitchenType { PorridgeSequence, BottleSequence };

/// Runs a meal: the bottle run or the porridge run, whichever the baby came for. It keeps the satiety slider, which
/// the row's feeding minigames fill in equal shares, and makes the baby impatient while one waits for the child.
class KitchenController final : public RoomController {
public:
    /// Empty in the older kitchen.
    static inline Ref<KitchenController> Instance;

    KitchenController() : RoomController(Scenes::Kitchen) {}

    // Set by the scene.
    Ref<nursery::Slider> Slider;
    Minigames _bottleFeedSequence;
    Minigames _porridgeDeedSequence;
    float _angryDelayDelta = 5;

    /// While spoonfuls are awaited.
    bool isSpoon = false;
    /// While the baby's patience is running out.
    bool IsAngry = false;

    KitchenType KitchenSequenceType() const { return _sequenceType; }
    /// One feeding minigame's share of the slider, in whole percent.
    float DynamicPercent() const;

    /// Raises the slider by `persent` percent over `time` seconds, and then saves it.
    void SetIndicator(float time, float persent) { StartRoutine(MoveIndicator(time, persent)); }
    /// Raises it at once, by that part of its length, and saves it.
    void AddSatiety(float amount);

private:
    void Wake() override;
    void Start() override { StartRoutine(OpenVisit()); }
    void Update() override;

    const VisitRows& Rows() const override;
    Routine StartNextMinigame() override;
    TasksNames FinishedTask(Babyes baby) const override;
    bool IsRowPlayed() const override { return _counterForGameIndex > MuchAllGames(); }
    void MinigameBeginHandler(BaseMiniGame& begunMinigame) override;
    void MinigameShownHandler(BaseMiniGame& shownMinigame) override;

    Routine OpenVisit();
    void ChooseRun();
    /// In the row of this visit, the minigames that feed the baby (`isSatiety`), or else all between the bib and the
    /// finale.
    static int MuchMinigamesWithFillingSatiety_Bottle(bool isSatiety);
    static int MuchMinigamesWithFillingSatiety_Porridge(bool isSatiety);
    void RestoreSatiety();
    Routine MoveIndicator(float time, float persent);
    bool IsBottleRun() const { return _sequenceType == KitchenType::BottleSequence; }
    int MuchGamesSatiety() const { return IsBottleRun() ? _muchGamesSatiety_Bottle : _muchGamesSatiety_Porridge; }
    int MuchAllGames() const { return IsBottleRun() ? _muchAllGames_Bottle : _muchAllGames_Porridge; }

    KitchenType _sequenceType = KitchenType::PorridgeSequence;
    // Those two counts of each run; only the run of this visit is counted, the other's stay 0.
    int _muchGamesSatiety_Porridge = 0;
    int _muchGamesSatiety_Bottle = 0;
    int _muchAllGames_Porridge = 0;
    int _muchAllGames_Bottle = 0;
    float _currentAngryTime = 0;
};

}  // namespace nursery::kitchen
