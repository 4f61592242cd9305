/*
 * Scores the task as soon as the turn begins, then leaves the room at once or after `_delay`.
 * Leaving sets the baby's saved minigame index to 0, asks for the next scene and marks the need.
 */
#include "game/state/minigames/final_minigame.h"

#include "framework/services/audio/audio_controller.h"
#include "game/state/needs/baby_need_controller.h"
#include "game/state/record/progress.h"
#include "game/state/utils/my_utils.h"

namespace nursery {

void FinalMinigame::BeginMinigameSelection() {
    BaseMiniGame::BeginMinigameSelection();
    Progress::game().FinishTypeOfTask_AddScore(_minigamePerson->BabyType(), _sceneTask);
    _isNeedToBeMarked = true;
    if (_delay > 0) {
        MyUtils::StartTimer(_delay, Bind(this, &FinalMinigame::SaveAndSwitchScene));
    } else {
        SaveAndSwitchScene();
    }
}

void FinalMinigame::OnDestroy() {
    MarkNeed();
}

void FinalMinigame::SaveAndSwitchScene() {
    Progress::game().SetLastMinigameIndexByType(_minigamePerson->BabyType(), 0);
    MyUtils::NextScene(_targetScene);
    AudioController::Release(StreamGroup::FX);
    MarkNeed();
}

void FinalMinigame::MarkNeed() {
    // Both the switch of scenes and `OnDestroy` come here, and clearing the flag lets only the
    // first of them mark the need. Before the turn has begun the flag is false, so leaving early
    // marks nothing.
    if (std::exchange(_isNeedToBeMarked, false))
        BabyNeedController::MarkServed(Progress::game().ChosenBaby(), _scenesTasks);
}

}  // namespace nursery
