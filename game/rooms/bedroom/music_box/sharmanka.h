#pragma once

#include "engine/input/handlers.h"
#include "game/rooms/bedroom/bed_room_person.h"
#include "game/rooms/bedroom/day_time_handler.h"
#include "game/rooms/common/melody.h"
#include "game/state/minigames/base_mini_game.h"

namespace nursery::bedroom {

/// The music box. Five taps crank it up to speed; then it plays while the indicator fills. Its object is active only
/// during its turn.
class Sharmanka final : public BaseMiniGame, public IDayTimeHandler, public IPointerDownHandler {
public:
    // Set by the scene.
    Ref<Skeleton> animSharmanka;
    Ref<SceneObject> Tutorial;
    float speedStep = 0.2f;
    std::vector<std::string> soundSay{"tg-58", "tg-59"};

    void Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) override;
    void SetDayTime(Season dayTime) override { _currentDaytime = dayTime; }
    void BeginMinigameSelection() override;
    /// Once in a turn, however often it is asked.
    void ShowMinigame() override;
    /// For the older bedroom, which has prompted the child itself: the turn opens and the box shows at once.
    void BeginAndShow();

    void OnPointerDown(const PointerEvent&) override;
    bool IsTakingTouches() const override;
    void RotateSharmanka();
    void EndGame();

private:
    void OnDisable() override { _music.Stop(); }
    Routine StartGame();
    void BeginPlaying();
    void OfferHint() const;
    void Rest() const;
    bool IsFreePlay() const { return _gameMode == TypeGame::Random; }
    bool IsNight() const { return _currentDaytime == Season::Night; }

    Melody _music;
    float speedAnim = 0;
    int step = 0;
    Season _currentDaytime = Season::Day;
    TypeGame _gameMode = TypeGame::Campaign;
    bool _isGameSelected = false;
};

}  // namespace nursery::bedroom
