/*
 * A touch on a baby's button records that baby as chosen, makes its stored task the campaign step
 * and starts the game at that step.
 */
#include "game/hub/older/btn_choice_baby.h"

#include "framework/services/scenes/scene_loader.h"
#include "game/state/campaign/game_manager.h"
#include "game/state/record/progress.h"

namespace nursery::hub {

void BtnChoiceBaby::OnPointerDown(const PointerEvent&) {
    // A second baby touched on the way out would start a second room.
    if (SceneLoader::IsLoadingLevel()) return;
    GameRecord& game = Progress::game();
    game.ChoosedBabyes = babyes;
    game.preScene = Scenes::None;
    game.CurentCampaignStepOnScene = 0;
    SwitchBabiesAndGoToScene(babyes);
}

void BtnChoiceBaby::SwitchBabiesAndGoToScene(Babyes baby) {
    GameRecord& game = Progress::game();
    game.ChoosedBabyes = baby;
    // For a value that is no baby, the step stays as the record holds it.
    if (IsBaby(baby)) game.CurentCampaignStep = game.GetBabyCurrentTask(baby);
    GameManager::instance().StartGame(game.CurentCampaignStep);
}

}  // namespace nursery::hub
