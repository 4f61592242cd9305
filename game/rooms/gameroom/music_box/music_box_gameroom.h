#pragma once

#include "engine/animation/skeleton.h"
#include "engine/input/handlers.h"
#include "game/rooms/common/melody.h"
#include "game/state/minigames/base_mini_game.h"

namespace nursery::gameroom {

/// The crank music box beside the baby. Each of the first five taps turns it faster, raising the tune, and brings the
/// kick nearer by two seconds; when the time is up the baby kicks the box away, which always wins.
class MusicBoxGameroom final : public BaseMiniGame, public IPointerClickHandler {
public:
    // Set by the scene.
    Ref<SceneObject> _tutorial;
    float speedStep = 0.2f;

    void Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) override;
    void BeginMinigameSelection() override;
    /// Once a turn, however often it is asked.
    void ShowMinigame() override;
    Routine StartMinigame() override;

    void OnPointerClick(const PointerEvent&) override { RotateSharmanka(); }
    bool IsTakingTouches() const override { return IsThrowTimer; }
    void RotateSharmanka();

private:
    void ClearTurn() override { _isMinigameShown = false; }
    static constexpr float kFirstThrowSeconds = 20;
    static constexpr float kSecondsPerTap = 2;

    void Wake() override { _animSharmanka = object()["Figure"].Get<Skeleton>(); }
    void Update() override;
    void OnDestroy() override { _music.Stop(); }
    void BeginEnd();
    void KickAway();
    void Finish();

    Ref<Skeleton> _animSharmanka;
    Melody _music;
    Vec3 _restingPlace{0};
    float timeToThrow = kFirstThrowSeconds;
    float timeToThrowLeft = 0;
    float speedAnim = 0;
    int step = 0;
    bool isApplaused = false;
    bool isPlayMusic = false;
    bool IsThrowTimer = false;
    bool GameWin = false;
    bool _isMinigameShown = false;
};

}  // namespace nursery::gameroom
