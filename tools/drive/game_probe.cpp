#include "tools/drive/game_probe.h"

#include "framework/services/scenes/scene_loader.h"
#include "game/state/campaign/game_manager.h"
#include "game/state/needs/baby_need_controller.h"
#include "game/state/needs/character_saver.h"
#include "game/state/record/progress.h"

namespace nursery::probe {
namespace {

void RequireWayTo(const std::string& scene) {
    if (!SceneManager::CanLoad(scene)) throw std::invalid_argument("there is no scene named " + scene);
    if (IsLoading()) throw std::runtime_error("a scene is still loading; wait first");
}

}  // namespace

bool IsLoading() {
    return SceneLoader::IsLoadingLevel();
}

int Coins() {
    return Progress::game().Score_Global;
}

void Enter(const std::string& baby, int step) {
    const Babyes chosen = Utils::ToEnum(baby, Babyes::None);
    if (!IsBaby(chosen)) throw std::invalid_argument("there is no baby named " + baby);
    const auto need = static_cast<Task>(step);
    const Scenes room = BabyNeedController::GetTargetScene(need);
    if (room == Scenes::None) throw std::invalid_argument("the step must be from 0 to 6");
    RequireWayTo(EnumName(room));

    BabyNeedController::SetNeed(chosen, need);
    CharacterSaver::SetCompletedTasks({need});
    Progress::game().ChoosedBabyes = chosen;
    GameManager::instance().StartGame(step);
}

void Open(const std::string& scene) {
    RequireWayTo(scene);
    SceneLoader::SwitchToScene(scene);
}

}  // namespace nursery::probe
