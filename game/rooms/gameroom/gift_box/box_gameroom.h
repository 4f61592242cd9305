#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/input/handlers.h"
#include "framework/core/lists/random_list.h"
#include "framework/core/lists/self_shuffling_list.h"
#include "game/rooms/gameroom/gift_box/flyable_smashed_object.h"
#include "game/state/minigames/base_mini_game.h"

namespace nursery::gameroom {

enum class GameRoomGiftType { Balloons, Bubbles, Butterflies, Dragons, Hearts };

/// A closed box beside the baby wiggles now and then. Tapped, it opens and a swarm of one kind of gift flies out;
/// popping them all within seven seconds wins. Either way the baby kicks the box away.
class BoxGameroom final : public BaseMiniGame, public IPointerDownHandler {
public:
    class GiftData {
    public:
        // Set by the scene.
        /// The voice that names this kind.
        std::string _briefingSpeech;
        GameRoomGiftType _giftType = GameRoomGiftType::Balloons;
        /// Makes an inactive `FlyableSmashedObject`.
        Template _giftTemplate;

        GameRoomGiftType GiftType() const { return _giftType; }
        const Template& GiftTemplate() const { return _giftTemplate; }
        const std::string& BriefingSpeech() const { return _briefingSpeech; }
    };

    // Set by the scene.
    std::vector<Ref<Transform>> _finalTargetPoints;
    std::vector<Ref<Transform>> _intermidiateTargetPoints;
    int _giftsCount = 6;
    Ref<SceneObject> _giftsContainer;
    std::vector<GiftData> _availableGiftsTemplates;
    Ref<SceneObject> _selectionTutorial;

    void Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) override;
    void BeginMinigameSelection() override;
    /// Once a turn, and only in turn.
    void ShowMinigame() override;
    Routine StartMinigame() override;

    bool IsTakingTouches() const override { return _isMinigameShown && !_isBoxOpened; }
    void OnPointerDown(const PointerEvent&) override { OpenBox(); }

private:
    void ClearTurn() override { _isMinigameShown = false; }
    void Wake() override;

    void Prompted();
    Routine FillGifts();
    const GiftData& TemplateOf(GameRoomGiftType type) const;
    Routine WaitForOpening();
    void BoxEvent(const TrackEntry& entry, const std::string& name);
    void OpenBox();
    Routine EndInTime();
    Routine LaunchGifts();
    void FlyableSmashHandler(FlyableSmashedObject& gift);
    void EndGame();
    Routine Poof();
    void NextStepEndGame();
    void Kick();
    void Finish();

    /// The kinds of gift, dealt in one shuffled cycle for the whole run, across visits.
    static Quv::Utility::RandomList<GameRoomGiftType>& _randomizedGifts;
    GameRoomGiftType _currentGiftsType = GameRoomGiftType::Balloons;
    RandomList<Ref<Transform>> _randomizedFinalPoints;
    RandomList<Ref<Transform>> _randomizedIntermidiatePoints;
    /// Those of this turn that have not reported their pop.
    std::vector<Ref<FlyableSmashedObject>> _gifts;
    Ref<Skeleton> _boxAnimator;
    bool _isBoxOpened = false;
    bool _gameWin = true;
    bool _isMinigameShown = false;
    /// Whether the turn has begun to close, which it does once.
    bool _isClosing = false;
    std::string _briefingSpeech;
    RoutineHandle _waitForOpeningRoutine;
    /// Where the box stands beside the baby; it is kicked away from here at each turn's end.
    Vec3 _homePosition{0};
};

}  // namespace nursery::gameroom
