/*
 * Reads the running game for scripts and sends it to other scenes. Enter and Open check their
 * arguments at once, so that a bad one throws to the caller, and hand Travel a function that a
 * coroutine calls when the loader is free.
 */
#include "tools/drive/game_probe.h"

#include "framework/core/timing/coroutine_handler.h"
#include "framework/services/scenes/scene_loader.h"
#include "game/state/campaign/game_manager.h"
#include "game/state/needs/baby_need_controller.h"
#include "game/state/needs/character_saver.h"
#include "game/state/record/progress.h"

namespace nursery::probe {
namespace {

// Trips that wait for the loader. IsLoading counts them too, so a script that polls it does not
// take a trip still waiting for a finished one.
int waitingTrips = 0;

bool IsLoaderBusy() {
    return SceneLoader::IsLoadingLevel() || SceneName() == zero_scene;
}

Routine TravelWhenFree(std::function<void()> depart) {
    ++waitingTrips;
    co_await Until([] { return !IsLoaderBusy(); });
    --waitingTrips;
    depart();
}

/// The loader refuses a second trip, so one that is asked for during start-up or a transition waits its turn.
void Travel(const std::string& scene, std::function<void()> depart) {
    if (!SceneManager::CanLoad(scene)) throw std::invalid_argument("there is no scene named " + scene);
    CoroutineHandler::Start(TravelWhenFree(std::move(depart)));
}

}  // namespace

bool IsLoading() {
    return IsLoaderBusy() || waitingTrips > 0;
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

    // Captured by value, as Enter has long returned when this runs. The need and the baby are
    // stored only at departure, so the scene that is still running does not see them change.
    Travel(EnumName(room), [chosen, need, step] {
        BabyNeedController::SetNeed(chosen, need);
        CharacterSaver::SetCompletedTasks({need});
        Progress::game().ChoosedBabyes = chosen;
        GameManager::instance().StartGame(step);
    });
}

void Open(const std::string& scene) {
    Travel(scene, [scene] { SceneLoader::SwitchToScene(scene); });
}

}  // namespace nursery::probe
