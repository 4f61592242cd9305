#pragma once

#include <vector>

#include "framework/services/scenes/scenes.h"
#include "game/state/minigames/base_mini_game.h"
#include "game/state/needs/task.h"
#include "game/state/record/game_enums.h"

namespace nursery {

/// The last entry of a room's queue. It books the task, marks the baby's need and leaves; it never reports finished.
/// A child who goes home during its delay is rewarded all the same.
class FinalMinigame final : public BaseMiniGame {
public:
    // Set by the scene.
    Scenes _targetScene = Scenes::NewSelectionMenu;
    /// The needs that this room serves.
    std::vector<Task> _scenesTasks;
    TasksNames _sceneTask = TasksNames::TG_To_wake;
    /// Seconds from its beginning to the switch of scenes.
    float _delay = 0;

    void BeginMinigameSelection() override;

private:
    void OnDestroy() override;
    void SaveAndSwitchScene();
    void MarkNeed();

    bool _isNeedToBeMarked = false;
};

}  // namespace nursery
