/*
 * Chooses the room for each campaign step and writes step changes to the save record as well as to
 * its own fields. The StartGame overloads set a step or a mode first and then load the scene.
 * Steps pass through ItemOf, which turns one that does not exist into step 0, and this is also how
 * the campaign starts over after its last step.
 */
#include "game/state/campaign/game_manager.h"

#include "framework/core/timing/delayed_call_handler.h"
#include "game/state/record/progress.h"
#include "game/state/utils/my_utils.h"

namespace nursery {
namespace {

constexpr int kWakeStep = static_cast<int>(TasksNames::TG_To_wake);
constexpr int kSleepStep = static_cast<int>(TasksNames::TG_Put_to_sleep);
constexpr float kResetMarkDelay = 0.5f;

void ResetProgressOnce() {
    if (Progress::game().ISResetProgres) return;
    Progress::ResetProgress();
    // It must outlive the scene that is about to be left, or the next start would erase the game again.
    DelayedCallHandler::DelayedCallScaled([] { Progress::game().ISResetProgres = true; }, kResetMarkDelay);
}

}  // namespace

GameManager& GameManager::instance() {
    if (!_instance) {
        // Lives in the persistent scene, so changing rooms does not destroy it.
        _instance = SceneManager::Persistent().Create("_gameManager").Add<GameManager>();
        _instance->Init();
    }
    return *_instance;
}

void GameManager::Delete() {
    _instance = nullptr;
    object().Destroy();
}

void GameManager::Init() {
    // ItemOf looks steps up by position, so each entry's step must equal its place in the list.
    CampaignItems = {
        {0, Scenes::Bedroom},
        {1, Scenes::Diapers},
        {2, Scenes::Kitchen, Season::Night, {"Bib", "Bottle", "Napkin", "Fly", "Сookies"}},
        {3, Scenes::GameRoom},
        {4, Scenes::Kitchen},
        {5, Scenes::BathsRoom},
        {6, Scenes::Bedroom, Season::Day},
    };
    CurentCampaignStep = ItemOf(Progress::game().CurentCampaignStep).step;
    CurentCampaignStepOnScene = Progress::game().CurentCampaignStepOnScene;
}

void GameManager::StartGame(int stepGame) {
    SetStep(stepGame);
    StartGameCampaign();
}

void GameManager::StartGame(Scenes scena, Season season) {
    if (scena == Scenes::Bedroom) {
        // Day leads to the step of going to sleep; any other season, None included, leads to
        // waking.
        Progress::game().CurentCampaignStep = CurentCampaignStep = season == Season::Day ? kSleepStep : kWakeStep;
        Progress::game().CurentCampaignStepOnScene = 0;
    }
    StartGameCampaign();
}

void GameManager::StartGame(TypeGame mode, Scenes scene) {
    // Comes before the mode is written, since the reset would otherwise erase the new mode along
    // with the old game.
    ResetProgressOnce();
    Progress::game().typeGame = typeGame = mode;
    if (mode == TypeGame::Random) MyUtils::NextScene(scene);
    if (mode == TypeGame::Campaign) StartGameCampaign();
}

void GameManager::StartGameCampaign() const {
    MyUtils::NextScene(CampaignItem().scena);
}

void GameManager::SetCampaignGame(int game) {
    Progress::game().CurentCampaignStepOnScene = CurentCampaignStepOnScene = game;
}

void GameManager::ResetCampaign() {
    SetStep(0);
    Progress::mollo() = {};
}

void GameManager::SetStep(int step) {
    // Stores the step that was found, not the one asked for. After step 6, UpCampaignStep asks for
    // 7, which does not exist, so 0 is saved. The progress inside the room starts again as well.
    Progress::game().CurentCampaignStep = CurentCampaignStep = ItemOf(step).step;
    SetCampaignGame(0);
}

const GameManager::OrderCampaignItem& GameManager::ItemOf(int step) const {
    return CampaignItems[static_cast<std::size_t>(IndexOrDefault(step, CampaignItems.size()))];
}

}  // namespace nursery
